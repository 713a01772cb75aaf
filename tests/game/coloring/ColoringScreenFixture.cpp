/*
 * Brings up the colouring screen for the tests and drives it frame by frame. The constructor
 * prepares resources, camera, game data and windows; AddObject then turns a model into a template
 * with a table row and game data. GoToDiorama starts the state machine on first use, and
 * EnterFromDiorama hands the object to the colouring state before switching to it. State changes
 * run over several frames, so both wait through TickUntil, which gives up after a number of frames
 * instead of hanging.
 */
#include "tests/game/coloring/ColoringScreenFixture.h"

#include <filesystem>

#include "game/core/states/FiniteStateMachine.h"
#include "game/data/ColoringObjectTable.h"
#include "game/data/GameDataService.h"
#include "game/data/PlayerTable.h"
#include "game/data/Table.h"
#include "game/data/TutorialGameData.h"
#include "game/ui/LoadingViewModel.h"
#include "game/ui/LoadingWindow.h"
#include "platform/engine/Assets.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Mesh.h"
#include "platform/engine/MeshCollider.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Template.h"
#include "platform/touch/Fingers.h"
#include "tools/contentpack/ChunkMeshBuilder.h"
#include "tools/contentpack/ColoringObjectTemplateWriter.h"

namespace ColoringTests {

using Content::BrimlowGUIManager;

// Stays in the middle wait for as long as the state is in its Execute phase. On the way out the
// cover is awaited before the main windows are hidden, and the exit is reported last. The entry
// count lets a test tell a second arrival from a state that was never left.
Engine::Routine DioramaLikeState::Execute() {
    ++entries;
    co_await LoadingEnd();
    co_await Engine::WaitWhile(
        [this] { return _stateInternalState == GameFramework::FSM::StateInternalStates::Execute; });
    co_await LoadingStart();
    HideMainWindows();
    _FSM->OnStateExitComplete();
}

ColoringScreenTest::ColoringScreenTest() {
    // The built sprite atlas the templates draw from.
    std::filesystem::copy(
        TestSupport::BuildDir() / "app" / "resources" / "SpriteAtlas", Resources() / "SpriteAtlas",
        std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
    // Touches and cached assets are shared by the whole process, so whatever an earlier test left
    // is dropped before anything is loaded.
    Touch::Fingers::Reset();
    Engine::Assets::ClearCache();
    auto* cameraObject = Engine::GameObject::Create("Main Camera");
    startupCamera = cameraObject->AddComponent<Engine::Camera>();
    CameraManager::Instance()->SetStartupMainCamera(startupCamera);

    auto player = std::make_shared<PlayerTable>();
    player->Id = 1;
    Table::Add<PlayerTable>(Table::PlayerTable, 1, player);
    // EXPECT is used in the constructor because the ASSERT macros return from the function, which
    // a constructor does not allow.
    EXPECT_TRUE(client->GameDataService()->CreateNewGameData());
    // The colouring guide has been seen: the play view opens without it.
    client->GameDataService()->GetTutorialGameData()->SetColoringToolTipCompleted(true);

    // CoverShown() looks for this window in the same container.
    gui->GetOrCreateWindow<Content::Common::LoadingWindow>(
        Locator(), gui->ForgroundWindowContainer(), BrimlowGUIManager::TemplatePath_LoadingWindow,
        std::make_shared<Content::Common::LoadingViewModel>(&client->Messenger()));
    viewModel = std::make_shared<Content::Coloring::ColoringViewModel>(&client->Messenger());
    window = gui->GetOrCreateWindow<Content::Coloring::ColoringWindow>(
        Locator(), gui->MainWindowContainer(), BrimlowGUIManager::TemplatePath_ColoringWindow, viewModel);
    EXPECT_TRUE(window);
    Tick();
}

ColoringScreenTest::~ColoringScreenTest() {
    Touch::Fingers::Reset();
}

// The top layer (y = 3) takes colour 2 and the layers below alternate by the parity of x + y + z:
// (0, 0, 0) gets 0, (1, 0, 0) gets 1 and (5, 3, 5) gets 2. Neighbours below the top therefore
// differ in colour.
ContentPack::VoxelModel ColoringScreenTest::SmallModel() {
    std::vector<Engine::Color32> palette = {Engine::Color32(220, 80, 70, 255),
                                            Engine::Color32(90, 180, 90, 255),
                                            Engine::Color32(70, 120, 220, 255)};
    return ContentPack::VoxelModel::Fill(6, 4, 6, std::move(palette),
                                         [](int x, int y, int z) { return y == 3 ? 2 : (x + y + z) % 2; });
}

// Each step needs the one before: meshes, template files, table row, game data. Objects that live
// in one test need different names and ids, since the name decides the template's files and the id
// the row. Returns null when the meshes cannot be built or the game data is not added; a failed
// template write is recorded as a test failure but does not stop the method.
std::shared_ptr<Content::GameData::ColoringObjectGameData> ColoringScreenTest::AddObject(
    const ContentPack::VoxelModel& model, const std::string& name, std::int32_t id, int healingStart,
    int healingEnd) {
    std::string error;
    auto meshes = ContentPack::ChunkMeshBuilder::Build(model, error);
    EXPECT_TRUE(meshes) << error;
    if (!meshes)
        return nullptr;
    Base::Status written =
        ContentPack::ColoringObjectTemplateWriter::Write(*meshes, Resources(), "Models", name);
    EXPECT_TRUE(written) << written.Message();
    auto row = std::make_shared<ColoringObjectTable>();
    row->Id = id;
    // The bundle path of the template, used once a test clears the test-play template set below.
    row->ObjectTemplateFilePath = "DynamicAssets/Bundle100001_ColoringObject/" + name + ".json";
    row->HealingMsgStartID = healingStart;
    row->HealingMsgEndID = healingEnd;
    Table::Add<ColoringObjectTable>(Table::ColoringObjectTable, id, row);
    auto data = client->GameDataService()->AddColoringObjectGameDataFromTable(row);
    EXPECT_TRUE(data);
    if (data)
        data->coloringObjectTemplateForTestPlay = Engine::Resources::Load("Models/" + name);
    return data;
}

// Null until the machine has been started, which GoToDiorama does.
Content::GameState::ColoringGameState* ColoringScreenTest::ColoringState() const {
    return Machine() ? Machine()->GetState<Content::GameState::ColoringGameState>() : nullptr;
}

// A missing loading window counts as no cover.
bool ColoringScreenTest::CoverShown() const {
    auto* cover = gui->ForgroundWindowContainer()->Find<Content::Common::LoadingWindow>();
    return cover && cover->Visibility();
}

// Builds the hit by hand instead of casting a ray, so voxels can be painted wherever the camera
// looks. Fewer than `count` are painted when the uncoloured ones run out, and a count of 0 paints
// nothing.
int ColoringScreenTest::PaintMore(int count) {
    VoxelColoringObject* voxels = Voxels();
    int painted = 0;
    for (const auto& voxel : voxels->GetVoxelColoringStructure()->voxels) {
        if (painted == count)
            break;
        if (voxels->IsColoredVoxel(voxel))
            continue;
        const Engine::Mesh& mesh = *voxels->GetMesh(voxel.chunkIndex);
        const auto start = voxel.meshVertexStartIndices[0];
        Engine::RaycastHit hit;
        // Vertices start and start + 2 are taken as opposite corners of the face, so their mean is
        // its centre: (0, 0, 0) and (1, 0, 1) give (0.5, 0, 0.5).
        hit.point = (mesh.Vertices()[start] + mesh.Vertices()[start + 2]) * 0.5f;
        hit.normal = mesh.Normals()[start];
        // The collider is matched by the chunk's mesh, so that the hit names the chunk the voxel
        // belongs to.
        for (auto* collider : voxels->GetComponentsInChildren<Engine::MeshCollider>()) {
            if (collider->SharedMesh() == voxels->GetMesh(voxel.chunkIndex))
                hit.collider = collider;
        }
        voxels->SelectColorPallete(voxel.paletteIndex);
        int palette = -1;
        // Only accepted hits count; a refused voxel is passed over and the loop goes on to the
        // next.
        if (voxels->TryVoxelColoring(hit, palette))
            ++painted;
    }
    // Keeps the last voxel's colour from staying selected after the call.
    voxels->SelectColorPallete(-1);
    return painted;
}

// Matches by a part of the message, so the expected start-up error is left out whatever text
// surrounds it.
std::vector<std::string> ColoringScreenTest::UnexpectedErrors() const {
    std::vector<std::string> errors;
    for (const Base::LogLine& line : log.Lines()) {
        if (line.level == Base::LogLevel::Error &&
            line.text.find("Can't open the start-up window") == std::string::npos)
            errors.push_back(line.text);
    }
    return errors;
}

// `done` is asked before each frame and once more at the end, so nothing ticks if it already
// holds, and it must be harmless to call repeatedly.
bool ColoringScreenTest::TickUntil(const std::function<bool()>& done, int frames) {
    for (int i = 0; i < frames && !done(); ++i)
        Tick();
    return done();
}

bool ColoringScreenTest::GoToDiorama(std::shared_ptr<Content::GameData::ColoringObjectGameData> object) {
    if (!Machine()) {
        client->StartGameStateForTestPlay_ColoringPlay(std::move(object));
        if (!Machine())
            return false;
    }
    // Skipped when already there, so the state is not entered twice and `entries` stays exact.
    if (!IsActive<DioramaLikeState>())
        Machine()->SetNextState<DioramaLikeState>(true, false);
    return TickUntil([this] { return IsActive<DioramaLikeState>() && !CoverShown(); });
}

bool ColoringScreenTest::EnterFromDiorama(std::shared_ptr<Content::GameData::ColoringObjectGameData> object,
                                          bool recolor) {
    // Passes a copy, because the object is still needed for the colouring state below.
    if (!GoToDiorama(object))
        return false;
    ColoringState()->SetColoringTarget(std::move(object), recolor);
    Machine()->SetNextState<Content::GameState::ColoringGameState>(true, false);
    // The active state alone is not enough: the window must show, the cover be gone and the voxel
    // object exist, since tests use Voxels() right after this.
    return TickUntil([this] {
        return IsActive<Content::GameState::ColoringGameState>() && window->Visibility() && !CoverShown() &&
               viewModel->TargetVoxelColoringObject();
    });
}

}  // namespace ColoringTests
