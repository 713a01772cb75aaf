/*
 * Sets up a client with a GUI root in the constructor, then offers steps for tests to chain. The
 * Add functions put rows into the static tables, NewGame turns them into game data, and LoadLobby
 * or OpenLobby builds a window on top. Bundles are faked on disk: BundlesOf describes them,
 * SetManifest announces them, and Ship and Cache write filler files of the stated size. Thumbnail
 * requests wait in a fake loader until a test calls DeliverAll.
 */
#include "tests/game/lobby/LobbyFixture.h"

#include <cstdio>

#include "game/core/clock/TimeUtil.h"
#include "game/core/states/BaseState.h"
#include "game/data/ColoringObjectTable.h"
#include "game/data/PlayerTable.h"
#include "game/data/Table.h"
#include "game/data/TableDataManager.h"
#include "game/data/ThemeTable.h"
#include "game/data/TrustedClock.h"
#include "game/lobby/LobbyViewModel.h"
#include "platform/base/Files.h"
#include "platform/bundles/BundleCache.h"
#include "platform/bundles/BundleManifest.h"
#include "platform/bundles/BundleResources.h"
#include "platform/bundles/BundleUtil.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Texture2D.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/CanvasScaler.h"

namespace LobbyTests {
namespace {

/// Bundle resources over a fixed manifest; the tests load nothing from them.
class ManifestOnlyFactory : public Content::Game::IBundleResourcesFactory {
public:
    explicit ManifestOnlyFactory(std::shared_ptr<const Bundles::BundleManifest> manifest)
        : manifest_(std::move(manifest)) {}
    std::shared_ptr<Content::Game::IBundleResources> CreateBundleResources() override {
        return std::make_shared<Bundles::BundleResources>(manifest_, nullptr);
    }

private:
    std::shared_ptr<const Bundles::BundleManifest> manifest_;
};

// Builds a repeatable hash-like text from the seed as 16 hex digits: seed 20 gives
// 0000000000000014, written twice for length 32 and four times for 64.
std::string HashOf(std::int64_t seed, std::size_t length) {
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(seed));
    std::string hash;
    while (hash.size() < length)
        hash += text;
    return hash.substr(0, length);
}

void WriteBytes(const std::filesystem::path& path, std::int64_t size) {
    // A negative size becomes an empty file instead of wrapping to a huge size_t.
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size > 0 ? size : 0), 7);
    ASSERT_TRUE(Base::Files::WriteAtomic(path, bytes));
}

}  // namespace

void FakeThumbnailLoader::DeliverAll(const SpriteHandle& sprite) {
    while (delivered < requests.size()) {
        // The index moves on before the callback runs, and the callback is a copy, so it stays
        // valid if the call adds a request and the vector grows. Such a request is answered in the
        // same loop.
        auto callback = requests[delivered++].onLoaded;
        if (callback)
            callback(sprite);
    }
}

LobbyTest::LobbyTest(ResourceSet resources) {
    if (resources == ResourceSet::Copy) {
        // A private copy lets a test change resource files without touching the source tree.
        resourcesRoot = dataDir.Path() / "resources";
        std::filesystem::copy(TestSupport::SourceDir() / "resources", resourcesRoot,
                              std::filesystem::copy_options::recursive);
    } else {
        resourcesRoot = TestSupport::BuildDir() / "app" / "resources";
    }
    // Set before the GUI and the client are created, so that what they load comes from the chosen
    // folder.
    Engine::Resources::SetRoot(resourcesRoot);
    // Registered first, so the client's own thumbnail loader is refused.
    Container().Register<Content::Service::IBundleSpriteLoader>(thumbnails);
    auto* root = Engine::GameObject::Create("GUI", nullptr, Engine::GameObject::TransformKind::Rect);
    root->AddComponent<Widgets::Canvas>();
    auto* scaler = root->AddComponent<Widgets::CanvasScaler>();
    scaler->SetReferenceResolution(Engine::Vector2(1080, 1920));
    scaler->SetMatchWidthOrHeight(0.5f);
    gui = root->AddComponent<Content::BrimlowGUIManager>();
    client = Content::Game::BrimlowGameClient::Instance().Get();
    client->Initialize();
}

// The returned pointer is the one given to the table, so a test can adjust further fields before
// NewGame.
std::shared_ptr<DioramaTable> LobbyTest::AddDiorama(std::int32_t id, std::int32_t themeId,
                                                    std::int32_t sortOrder, bool timeOpen,
                                                    std::string openTime) {
    auto row = std::make_shared<DioramaTable>();
    const std::string name = std::to_string(id);
    row->Id = id;
    row->ThemeId = themeId;
    row->SortOrder = sortOrder;
    row->IsAvailable = true;
    row->IsTimeOpen = timeOpen;
    row->OpenTime = std::move(openTime);
    row->NameStringId = "Diorama_" + name + "_Name";
    row->ColoredThumbAtlasPath = "DynamicAssets/Bundle" + name + "_Diorama/Thumbs";
    // Both states share one atlas, so the sprite name alone tells which picture was asked for.
    row->NotColoredThumbAtlasPath = row->ColoredThumbAtlasPath;
    row->ColoredThumbSpriteName = "diorama_" + name + "_colored";
    row->NotColoredThumbSpriteName = "diorama_" + name + "_notcolored";
    row->SceneFilePath = "DynamicAssets/Bundle" + name + "_Diorama/Diorama" + name + ".json";
    row->ColoringObjectAssetBundleName = "Bundle" + name + "_ColoringObject";
    Table::Add<DioramaTable>(Table::DioramaTable, id, row);
    return row;
}

void LobbyTest::AddObjects(std::int32_t dioramaId, int count) {
    for (int i = 1; i <= count; ++i) {
        auto row = std::make_shared<ColoringObjectTable>();
        // The id combines diorama and position: object 5 of diorama 10 is 1005. Beyond 100 objects
        // the ids would run into those of the next diorama.
        row->Id = dioramaId * 100 + i;
        row->DioramaId = dioramaId;
        row->SortOrder = i;
        row->ObjectTemplateFilePath = "DynamicAssets/Objects/Object" + std::to_string(row->Id) + ".json";
        Table::Add<ColoringObjectTable>(Table::ColoringObjectTable, row->Id, row);
    }
}

void LobbyTest::AddTheme(std::int32_t id, std::string nameTerm) {
    auto row = std::make_shared<ThemeTable>();
    row->Id = id;
    row->ThemeNameStringId = std::move(nameTerm);
    Table::Add<ThemeTable>(Table::ThemeTable, id, row);
}

void LobbyTest::NewGame() {
    auto player = std::make_shared<PlayerTable>();
    player->Id = 1;
    Table::Add<PlayerTable>(Table::PlayerTable, 1, player);
    // Runs after the rows are in the tables and before the game data is created from them.
    Content::TableDataManager::Instance()->PrepareAfterTableLoad();
    ASSERT_TRUE(Service()->CreateNewGameData());
}

void LobbyTest::CompleteObjects(std::int32_t dioramaId, int count) {
    // Takes the objects 1 to count, so it needs AddObjects with at least that many, then NewGame.
    // A missing object fails the test and ends this function, but the calling test body carries
    // on.
    for (int i = 1; i <= count; ++i) {
        auto object = Service()->GetColoringObjectGameData(dioramaId * 100 + i);
        ASSERT_TRUE(object);
        object->SetComplteNotice(Content::GameData::ColoringObjectGameData::ColoringCompleteState::Completed);
    }
}

std::string LobbyTest::LocalText(const Brimlow::Utils::DateTime& utc) {
    // The tests compute opening times in UTC, while the OpenTime column is filled with local text.
    return Brimlow::Utils::TimeUtil::ToLocalTime(utc).ToString();
}

Brimlow::Utils::DateTime LobbyTest::Now() {
    return Content::GameData::TrustedClock::UtcNow();
}

LobbyTest::DioramaBundles LobbyTest::BundlesOf(std::int32_t dioramaId, std::int64_t sceneSize,
                                               std::int64_t objectSize) {
    const std::string name = std::to_string(dioramaId);
    DioramaBundles bundles;
    // The lower-case form of the name that AddDiorama writes: Bundle10_Diorama there,
    // bundle10_diorama here.
    bundles.scene.name = "bundle" + name + "_diorama";
    bundles.scene.filename = bundles.scene.name + ".bundle";
    // The seed is twice the id for the scene and one more for the objects, so no two bundles share
    // a hash: 20 and 21 for diorama 10, 22 and 23 for 11.
    bundles.scene.hash = HashOf(dioramaId * 2, 32);
    bundles.scene.sha256 = HashOf(dioramaId * 2, 64);
    bundles.scene.fileSize = sceneSize;
    bundles.scene.assets = {"dynamicassets/bundle" + name + "_diorama/diorama" + name + ".json"};
    bundles.coloringObject.name = "bundle" + name + "_coloringobject";
    bundles.coloringObject.filename = bundles.coloringObject.name + ".bundle";
    bundles.coloringObject.hash = HashOf(dioramaId * 2 + 1, 32);
    bundles.coloringObject.sha256 = HashOf(dioramaId * 2 + 1, 64);
    bundles.coloringObject.fileSize = objectSize;
    bundles.coloringObject.assets = {"dynamicassets/objects/object" + name + ".json"};
    return bundles;
}

void LobbyTest::SetManifest(const std::vector<Bundles::BundleInfo>& bundles) {
    auto manifest = Bundles::BundleManifest::Create("12", bundles);
    ASSERT_TRUE(manifest) << manifest.Message();
    client->SetBundleResourcesFactory(std::make_shared<ManifestOnlyFactory>(manifest.Value()));
}

void LobbyTest::Ship(const Bundles::BundleInfo& bundle) {
    // The file has the size stated in the bundle info, but its content is filler unrelated to the
    // sha256.
    WriteBytes(Bundles::BundleUtil::GetReadOnlyDirectory() / bundle.filename, bundle.fileSize);
}

void LobbyTest::Cache(const Bundles::BundleInfo& bundle, std::string hash) {
    // An empty hash means the bundle's own; another one files the bytes under that hash, as for a
    // different build of the same bundle.
    auto path = Bundles::BundleCache::Default().PathOf(bundle.filename, hash.empty() ? bundle.hash : hash);
    ASSERT_TRUE(path);
    WriteBytes(*path, bundle.fileSize);
}

Content::Lobby::LobbyWindow* LobbyTest::LoadLobby() {
    auto* window = gui->ViewLocator()->LoadWindow<Content::Lobby::LobbyWindow>(
        gui->MainWindowContainer(), Content::BrimlowGUIManager::TemplatePath_LobbyWindow);
    if (!window)
        return nullptr;
    // Attached before Create, so the view model is already there while the window is being
    // created.
    window->SetDataContext(std::make_shared<Content::Lobby::LobbyViewModel>(&client->Messenger()));
    window->Create();
    gui->AddWindowByTemplateName(Content::BrimlowGUIManager::TemplatePath_LobbyWindow, window);
    return window;
}

Content::Lobby::LobbyWindow* LobbyTest::OpenLobby() {
    auto* window = LoadLobby();
    if (!window)
        return nullptr;
    window->Show(true);
    // No frame has run when this returns, so a test must Tick before it reads the list's rows.
    window->OpenThemeWindow();
    return window;
}

namespace {

class IdleState : public GameFramework::FSM::BaseState {
public:
    Engine::Routine Execute() override {
        // Yields one frame at a time until the state is moved out of Execute, and then reports
        // that the exit is complete.
        while (_stateInternalState == GameFramework::FSM::StateInternalStates::Execute)
            co_await Engine::NextFrame{};
        _FSM->OnStateExitComplete();
    }
};

}  // namespace

void LobbyTest::StartStateMachine() {
    client->StartGameState();
    client->StateMachine()->SetNextState<IdleState>(true, true);
    // The switch needs frames to take effect, so some are run before checking that IdleState is
    // active.
    Tick(3);
    ASSERT_EQ(client->StateMachine()->GetActiveStateType(), std::type_index(typeid(IdleState)));
}

SpriteHandle LobbyTest::MakeSprite(Engine::Color32 color) {
    auto texture = std::make_shared<Engine::Texture2D>(64, 48);
    for (int y = 0; y < texture->Height(); ++y) {
        for (int x = 0; x < texture->Width(); ++x)
            texture->Set(x, y, color);
    }
    // The rectangle covers the whole 64 by 48 texture, so the two sizes must change together.
    return std::make_shared<Engine::Sprite>("thumb", texture, Engine::Rect(0, 0, 64, 48), Engine::Vector4());
}

}  // namespace LobbyTests
