/*
 * Sets up a client with windows, content and table rows so that tests can enter a diorama and play
 * it frame by frame. Content comes from a stack of sources with the in-memory `assets` at the
 * front, and the bundle resources handed to the client read from that stack. AddDiorama or
 * AddSampleDiorama registers rows and content first, NewGame then creates the game data from the
 * tables, and Enter requests the diorama and ticks until it can be seen. The remaining methods
 * read back the state, the world, the analytics events and the log for the tests' checks.
 */
#include "tests/game/diorama/DioramaPlayFixture.h"

#include <algorithm>
#include <filesystem>
#include <stdexcept>

#include "game/coloring/CameraManager.h"
#include "game/core/states/FiniteStateMachine.h"
#include "game/data/ColoringObjectTable.h"
#include "game/data/DioramaTable.h"
#include "game/data/GameDataService.h"
#include "game/data/PlayerTable.h"
#include "game/data/Table.h"
#include "game/data/TableDataManager.h"
#include "game/lobby/LobbyViewModel.h"
#include "game/lobby/LobbyWindow.h"
#include "game/ui/LoadingViewModel.h"
#include "game/ui/LoadingWindow.h"
#include "platform/base/Files.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Template.h"
#include "platform/mvvm/NotFoundException.h"
#include "platform/mvvm/SceneLoadFollower.h"

namespace DioramaPlayTests {
namespace {

using Content::BrimlowGUIManager;
using nlohmann::json;

std::vector<std::uint8_t> Bytes(const std::string& text) {
    return std::vector<std::uint8_t>(text.begin(), text.end());
}

json Node(const std::string& name, json components = json::array(), json children = json::array()) {
    return {{"name", name}, {"components", std::move(components)}, {"children", std::move(children)}};
}

json At(json node, float x, float y, float z) {
    node["transform"]["position"] = {x, y, z};
    return node;
}

// Without a component name the key is left out altogether, which makes it a reference to the node
// itself.
json Ref(const std::string& path, const std::string& component = "") {
    json ref = {{"ref", path}};
    if (!component.empty())
        ref["component"] = component;
    return ref;
}

json Component(const std::string& type, json fields = json::object()) {
    fields["type"] = type;
    return fields;
}

// The centre is raised by half the height so that the cube stands on y = 0: with scaleY 2 the
// centre is at 1 and the cube spans 0 to 2.
json Cube(const std::string& name, const std::string& material, float x, float scaleY = 1.0f) {
    json node = At(
        Node(name,
             json::array({Component("MeshFilter", {{"mesh", {{"primitive", "Cube"}}}}),
                          Component("MeshRenderer", {{"materials", json::array({{{"asset", material}}})}})})),
        x, 0.5f * scaleY, 0.0f);
    node["transform"]["scale"] = {1.0f, scaleY, 1.0f};
    return node;
}

/// An event list of one step that lasts `seconds`, with no sequences.
json OneStepList(const std::string& listName, double seconds) {
    // References are full paths from the scene root, so this holds only for a list placed directly
    // under World/Events.
    const std::string at = "World/Events/" + listName;
    // Two lists can both call their step "Step", because the list name in the path keeps them
    // apart.
    json step = Node("Step", json::array({Component("DioramaEventStep", {{"Duration", seconds}})}));
    return Node(
        listName,
        json::array({Component("DioramaEventSteps",
                               {{"EventSteps", json::array({Ref(at + "/Step", "DioramaEventStep")})}})}),
        json::array({step}));
}

// Returns the same resources object on each request, so the fixture's `bundles` is the one the
// client uses and tests can read its recorded loads or make scenes fail.
class TestFactory : public Content::Game::IBundleResourcesFactory {
public:
    explicit TestFactory(std::shared_ptr<Content::Game::IBundleResources> resources)
        : resources_(std::move(resources)) {}
    std::shared_ptr<Content::Game::IBundleResources> CreateBundleResources() override { return resources_; }

private:
    std::shared_ptr<Content::Game::IBundleResources> resources_;
};

}  // namespace

// Looks the path up exactly as given, extension included, and returns a copy of the stored bytes.
std::optional<std::vector<std::uint8_t>> MemoryAssets::Read(std::string_view path, std::string* error) const {
    auto it = files.find(std::string(path));
    if (it == files.end()) {
        if (error)
            *error = "no file '" + std::string(path) + "'";
        return std::nullopt;
    }
    return it->second;
}

bool StackedAssets::Exists(std::string_view path) const {
    return std::any_of(sources.begin(), sources.end(),
                       [path](const auto& source) { return source->Exists(path); });
}

// The first source that has the path answers, so an earlier source hides a later one. If that
// source then fails to read, its failure is returned and the later ones are not tried.
std::optional<std::vector<std::uint8_t>> StackedAssets::Read(std::string_view path,
                                                             std::string* error) const {
    for (const auto& source : sources) {
        if (source->Exists(path))
            return source->Read(path, error);
    }
    if (error)
        *error = "no file '" + std::string(path) + "' in the test content";
    return std::nullopt;
}

Mvvm::SceneLoadingResult SourceBundleResources::LoadSceneAsync(std::string_view path,
                                                               Engine::LoadSceneMode mode) {
    // Recorded before the failure switch is looked at, so refused loads are counted as well.
    sceneLoads.emplace_back(path);
    if (!failScenes)
        return LooseContentResources::LoadSceneAsync(path, mode);
    // The failure is reported through the result and not thrown: the caller gets it back already
    // in the failed state with its exception attached.
    Mvvm::SceneLoadingResult result = Mvvm::SceneLoadingResult::Create();
    result.SetState(Mvvm::LoadState::Failed);
    result.SetException(Mvvm::NotFoundException("the bundle could not be had"));
    return result;
}

// The order matters in several places: content and the bundle factory are set before the windows
// exist, and each template is in place before the window made from it. Dioramas and game data are
// left to the test.
DioramaPlayTest::DioramaPlayTest() {
    const std::filesystem::path builtAtlas = TestSupport::BuildDir() / "app" / "resources" / "SpriteAtlas";
    // Needs the application's resources to have been built. This overload throws if the folder is
    // missing, which ends the construction there.
    std::filesystem::copy(
        builtAtlas, Resources() / "SpriteAtlas",
        std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
    // The thumbnails of the content bundles: the UI atlas under another path.
    assets->files[std::string(ThumbAtlasPath) + ".spriteatlas"] =
        Base::Files::ReadAll(builtAtlas / "CommonUIAtlas.spriteatlas").value_or(std::vector<std::uint8_t>{});
    // An unreadable file is stored as empty bytes, so it shows up later as broken content and not
    // as a missing path.
    assets->files["DynamicAssets/CommonUIAtlas.png"] =
        Base::Files::ReadAll(builtAtlas / "CommonUIAtlas.png").value_or(std::vector<std::uint8_t>{});
    // This material has the blend rate property and those made by AddDiorama do not; ShownColoured
    // relies on that difference.
    assets->files["Materials/NotColored.json"] = Bytes(
        R"({"shader": "Standard", "colors": {"_Color": [0.82, 0.82, 0.8, 1]}, "floats": {"_AlbedoTextureBlendRate": 0}})");
    assets->files["Materials/Ground.json"] =
        Bytes(R"({"shader": "Standard", "colors": {"_Color": [0.45, 0.7, 0.35, 1]}})");
    // First in the stack, so a file put into `assets` takes precedence over a sample diorama's
    // file at the same path.
    content->sources.push_back(assets);
    bundles = std::make_shared<SourceBundleResources>(content);
    client->SetBundleResourcesFactory(std::make_shared<TestFactory>(bundles));

    auto* cameraObject = Engine::GameObject::Create("Main Camera");
    startupCamera = cameraObject->AddComponent<Engine::Camera>();
    CameraManager::Instance()->SetStartupMainCamera(startupCamera);

    auto player = std::make_shared<PlayerTable>();
    player->Id = 1;
    Table::Add<PlayerTable>(Table::PlayerTable, 1, player);

    // Created up front because CoverShown searches the foreground container for this window and
    // reports no cover if there is none.
    gui->GetOrCreateWindow<Content::Common::LoadingWindow>(
        Locator(), gui->ForgroundWindowContainer(), BrimlowGUIManager::TemplatePath_LoadingWindow,
        std::make_shared<Content::Common::LoadingViewModel>(&client->Messenger()));
    // A bare template with nothing but the window component on an inactive root that stretches
    // over its parent. It must be written before the window is requested below.
    WriteTemplate(
        BrimlowGUIManager::TemplatePath_LobbyWindow,
        R"({"name": "LobbyWindow", "active": false, "rectTransform": {"anchorMin": [0, 0], "anchorMax": [1, 1]},
                      "components": [{"type": "LobbyWindow"}]})");
    lobby = gui->GetOrCreateWindow<Content::Lobby::LobbyWindow>(
        Locator(), gui->MainWindowContainer(), BrimlowGUIManager::TemplatePath_LobbyWindow,
        std::make_shared<Content::Lobby::LobbyViewModel>(&client->Messenger()));
    // The fixture keeps the view model it gives to the window, so tests can run commands and read
    // state without going through the widgets.
    viewModel = std::make_shared<Content::DioramaPlay::DioramaPlayViewModel>(&client->Messenger());
    window = gui->GetOrCreateWindow<Content::DioramaPlay::DioramaPlayWindow>(
        Locator(), gui->MainWindowContainer(), BrimlowGUIManager::TemplatePath_DioramaPlayWindow, viewModel);
    // EXPECT, because the ASSERT macros cannot be used in a constructor.
    EXPECT_TRUE(window);
    EXPECT_TRUE(lobby);
    Tick();
}

DioramaPlayTest::~DioramaPlayTest() = default;

// For 100034 this gives "DynamicAssets/Bundle100034_Diorama/Diorama100034.json". The table row and
// the stored scene file both take their path from here, so they cannot drift apart.
std::string DioramaPlayTest::ScenePath(std::int32_t id) {
    return "DynamicAssets/Bundle" + std::to_string(id) + "_Diorama/Diorama" + std::to_string(id) + ".json";
}

// Adds table rows and no content. Objects marked as not in the scene get a row too, which lets a
// test cover data without a matching scene node.
void DioramaPlayTest::AddRows(std::int32_t id, const std::vector<ObjectSpec>& objects) {
    auto row = std::make_shared<DioramaTable>();
    row->Id = id;
    row->NameStringId = "Diorama_" + std::to_string(id) + "_Name";
    row->HealingMsgStringId = "Diorama_" + std::to_string(id) + "_Healing";
    row->IsAvailable = true;
    row->SceneFilePath = ScenePath(id);
    row->ColoringObjectAssetBundleName = "Bundle" + std::to_string(id) + "_ColoringObject";
    row->ThemeId = 1;
    row->SortOrder = 1;
    Table::Add<DioramaTable>(Table::DioramaTable, id, row);
    // Objects are sorted in the order the test lists them, starting at 1.
    int sortOrder = 1;
    for (const ObjectSpec& spec : objects) {
        auto object = std::make_shared<ColoringObjectTable>();
        object->Id = spec.id;
        object->ObjectTemplateFilePath =
            "DynamicAssets/Bundle" + std::to_string(id) + "_ColoringObject/" + spec.name + ".prefab";
        // Stored without an extension; the constructor files the atlas under this path plus
        // ".spriteatlas".
        object->ThumbSpriteAtlasPath = ThumbAtlasPath;
        object->ThumbCompleteSpriteName = "icon_complete";
        object->ThumbIncompleteSpriteName = "icon_diorama_off";
        object->ObjectLockType = spec.lockType;
        object->DioramaId = id;
        object->SortOrder = sortOrder++;
        Table::Add<ColoringObjectTable>(Table::ColoringObjectTable, spec.id, object);
    }
}

// The scene comes from the sample content source, which is searched after `assets` and any source
// added earlier.
void DioramaPlayTest::AddSampleDiorama(std::int32_t id, const std::vector<ObjectSpec>& objects) {
    AddRows(id, objects);
    content->sources.push_back(std::make_shared<DioramaTests::DioramaContentSource>(id));
}

// Builds the whole scene in memory: one cube per object in a row along x, a ground below them, the
// camera rig and two event lists of known length. Must come before NewGame, like the other ways of
// adding rows.
void DioramaPlayTest::AddDiorama(std::int32_t id, const std::vector<ObjectSpec>& objects,
                                 const std::function<void(nlohmann::json&)>& edit) {
    AddRows(id, objects);
    json cubes = json::array();
    json names = json::array();
    float x = 0.0f;
    int colour = 0;
    for (const ObjectSpec& spec : objects) {
        // Such an object keeps its table row but gets no cube, no material and no entry in the
        // world's name list, and it takes up no place in the row.
        if (!spec.inScene)
            continue;
        const std::string material = "Materials/" + spec.name;
        // Runs through 1/3, 2/3 and 0, so neighbouring cubes differ in colour. At 2/3 the colour
        // is about (0.23, 0.73, 0.97), so the channels stay between 0 and 1.
        const float hue = static_cast<float>(++colour % 3) / 3.0f;
        assets->files[material + ".json"] =
            Bytes(json({{"shader", "Standard"},
                        {"colors", {{"_Color", {0.9f - hue, 0.4f + hue * 0.5f, 0.3f + hue, 1.0f}}}}})
                      .dump());
        cubes.push_back(Cube(spec.name, material, x));
        names.push_back(spec.name);
        x += 3.0f;
    }
    // Two cubes stand at 0 and 3 and leave x at 6, so the centre is 6 / 2 - 1.5 = 1.5, midway
    // between them. With a height of 0.5 and the centre at -0.25, the top lies at y = 0, where the
    // cubes stand.
    cubes.push_back(At(Cube("Ground", "Materials/Ground", 0.0f), x / 2.0f - 1.5f, -0.25f, 0.0f));
    // Relies on the ground being the element just added. For two cubes the width is 8, from -2.5
    // to 5.5, which leaves 2 units beyond the cubes on either side.
    cubes.back()["transform"]["scale"] = {x + 2.0f, 0.5f, 4.0f};

    json camera = At(
        Node("Camera", json::array({Component("Camera", {{"orthographic", true},
                                                         {"orthographicSize", 6},
                                                         {"clearFlags", 2},
                                                         {"backgroundColor", {0.85, 0.92, 0.97, 1}}}),
                                    Component("CameraZoom", {{"zoom", 6}, {"zoomMin", 2}, {"zoomMax", 20}}),
                                    Component("CameraMove", {{"screenDepth", 30}})})),
        0.0f, 0.0f, -30.0f);
    // Uses the same centre along x as the ground, so the camera turns about the middle of the row,
    // one unit above the ground.
    json pivot = At(Node("Pivot",
                         json::array({Component("MultiFingerGesture"),
                                      Component("PitchYaw", {{"pitch", 20}, {"yaw", 0}})}),
                         json::array({camera})),
                    x / 2.0f - 1.5f, 1.0f, 0.0f);
    json canvas = {{"name", "CanvasFG"},
                   {"active", false},
                   {"rectTransform", json::object()},
                   {"components", json::array({Component("Canvas")})}};
    // The names in these references have to match those given to OneStepList below. The two
    // durations are the constants tests use to tick up to or past an event's end.
    json events = Node(
        "Events",
        json::array({Component(
            "DioramaEventSystem",
            {{"coloringObjectCompleteEventSteps", Ref("World/Events/ObjectComplete", "DioramaEventSteps")},
             {"CompleteEventSteps", Ref("World/Events/DioramaComplete", "DioramaEventSteps")}})}),
        json::array({OneStepList("ObjectComplete", ObjectEventSeconds),
                     OneStepList("DioramaComplete", DioramaEventSeconds)}));
    // Lists the cubes that were really placed, with the ground as the one structure.
    json world =
        Component("VoxelDioramaWorld", {{"controlCamera", Ref("World/Pivot/Camera", "Camera")},
                                        {"ObjectInfo",
                                         {{"objectRoot", Ref("World/Objects")},
                                          {"NotColoredMaterial", {{"asset", "Materials/NotColored"}}},
                                          {"ColoringObjectNames", names},
                                          {"StructureObjectNames", json::array({"Ground"})}}},
                                        {"DioramaCanvasFG", Ref("World/CanvasFG", "Canvas")},
                                        {"EventSystem", Ref("World/Events", "DioramaEventSystem")}});
    json scene = {
        {"scene", "Diorama" + std::to_string(id)},
        {"objects",
         json::array({Node("World", json::array({world}),
                           json::array({pivot, Node("Objects", json::array(), cubes), events, canvas}))})}};
    // The last chance to change the scene, since it is turned into text right after. An empty
    // function skips this.
    if (edit)
        edit(scene);
    // Adding the same id again replaces the stored scene.
    assets->files[ScenePath(id)] = Bytes(scene.dump());
}

// The tables are prepared before the data is created, so rows have to be added by then. Object and
// Diorama look up records in the data made here.
void DioramaPlayTest::NewGame() {
    Content::TableDataManager::Instance()->PrepareAfterTableLoad();
    ASSERT_TRUE(client->GameDataService()->CreateNewGameData());
}

// Returns without waiting, so a test can watch the loading itself; Enter is the variant that
// waits.
void DioramaPlayTest::RequestDiorama(std::int32_t dioramaId) {
    // On first use there is no state machine yet, and starting test play is expected to create it.
    // Later calls reuse the running one, which lets a test go from one diorama to another.
    if (!Machine())
        client->StartGameStateForTestPlay_DioramaPlay(Diorama(dioramaId));
    ASSERT_TRUE(Machine());
    // The target is set before the state change, so the state has it when it is entered.
    State()->SetTargetDioramaGameData(Diorama(dioramaId));
    Machine()->SetNextState<Content::GameState::DioramaPlayGameState>(true, false);
}

bool DioramaPlayTest::Enter(std::int32_t dioramaId) {
    RequestDiorama(dioramaId);
    // Visibility alone would not do, since the main view can be visible while the loading cover is
    // still in front of it.
    return TickUntil([this] {
        return IsActive<Content::GameState::DioramaPlayGameState>() && MainView().Visibility() &&
               !CoverShown();
    });
}

// The condition is checked before each frame, so nothing ticks if it already holds.
bool DioramaPlayTest::TickUntil(const std::function<bool()>& done, int frames) {
    for (int i = 0; i < frames && !done(); ++i)
        Tick();
    // Asked once more after the loop, so a condition met on the very last frame still counts. The
    // callback can therefore run again after returning true and should have no side effects.
    return done();
}

// Counts on 60 frames a second. Adding 0.5 before the cast rounds to the nearest frame: 0.2 s
// gives 12.5, cut to 12, and a product slightly below a whole number does not lose a frame.
void DioramaPlayTest::TickSeconds(double seconds) {
    const int frames = static_cast<int>(seconds * 60.0 + 0.5);
    Tick(frames);
}

// Null until RequestDiorama has started the state machine.
Content::GameState::DioramaPlayGameState* DioramaPlayTest::State() const {
    return Machine() ? Machine()->GetState<Content::GameState::DioramaPlayGameState>() : nullptr;
}

std::shared_ptr<Content::GameData::ColoringObjectGameData> DioramaPlayTest::Object(std::int32_t id) const {
    return client->GameDataService()->GetColoringObjectGameData(id);
}

std::shared_ptr<Content::GameData::DioramaGameData> DioramaPlayTest::Diorama(std::int32_t id) const {
    return client->GameDataService()->GetDioramaGameData(id);
}

// False covers both an object shown uncoloured and one that cannot be found, so a test for "not
// coloured" should also know that the object exists.
bool DioramaPlayTest::ShownColoured(const std::string& name) const {
    ::VoxelDioramaWorld* world = World();
    Engine::GameObject* object = world ? world->ObjectInfo.GetDioramaObject(name, false) : nullptr;
    auto* renderer = object ? object->GetComponent<Engine::Renderer>() : nullptr;
    // Guards front() below against a renderer without materials.
    if (!renderer || renderer->SharedMaterials().empty())
        return false;
    // Judges by the presence of the property, not its value: the uncoloured material sets it to 0
    // and would still be recognised. Only the first material is looked at.
    return !renderer->SharedMaterials().front()->HasProperty("_AlbedoTextureBlendRate");
}

bool DioramaPlayTest::CoverShown() const {
    auto* cover = gui->ForgroundWindowContainer()->Find<Content::Common::LoadingWindow>();
    return cover && cover->Visibility();
}

int DioramaPlayTest::EventCount(std::string_view name) const {
    const auto& events = analytics->Events();
    return static_cast<int>(
        std::count_if(events.begin(), events.end(), [name](const auto& e) { return e.name == name; }));
}

// Gathers error lines in log order, leaving out lower levels and the message about the start-up
// window, which these tests tolerate.
std::vector<std::string> DioramaPlayTest::UnexpectedErrors() const {
    std::vector<std::string> errors;
    for (const Base::LogLine& line : log.Lines()) {
        if (line.level == Base::LogLevel::Error &&
            line.text.find("Can't open the start-up window") == std::string::npos)
            errors.push_back(line.text);
    }
    return errors;
}

}  // namespace DioramaPlayTests
