/*
 * Starts the game through its test-play launcher and checks which diorama, if any, the player ends
 * up in. The fixture prepares resources and a main camera, a test may then write the diorama
 * setting, and Launch creates the startup and launcher components. From there the tests only tick
 * and watch the state machine, the play window and the loading cover. The setting has to be in
 * place before Launch, and its scope object must live until the checks are done.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "game/coloring/CameraManager.h"
#include "game/core/BrimlowLauncher_TestPlay.h"
#include "game/core/states/FiniteStateMachine.h"
#include "game/data/GameDataService.h"
#include "game/data/TableDataManager.h"
#include "game/diorama/DioramaPlayGameState.h"
#include "game/diorama/DioramaPlayMainViewModel.h"
#include "game/diorama/DioramaPlayViewModel.h"
#include "game/diorama/DioramaPlayWindow.h"
#include "game/diorama/DioramaTestPlayStartup.h"
#include "game/diorama/VoxelDioramaWorld.h"
#include "game/ui/LoadingWindow.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Settings.h"
#include "tests/game/GuiTest.h"

namespace DioramaPlayTests {
namespace {

using Content::DioramaPlay::DioramaTestPlayStartup;
using Content::GameState::DioramaPlayGameState;

/// Names the test-play diorama for one test.
class ScopedDioramaSetting {
public:
    explicit ScopedDioramaSetting(std::string value) {
        Engine::Settings::Set(DioramaTestPlayStartup::DioramaSetting, std::move(value));
    }
    // Writes a fixed value instead of restoring the earlier one, so scopes of this class should
    // not be nested.
    ~ScopedDioramaSetting() { Engine::Settings::Set(DioramaTestPlayStartup::DioramaSetting, ""); }
};

/// The diorama test-play scene's launcher over the build's test-play content and sample models.
class DioramaTestPlayTest : public GameTests::GuiTest {
protected:
    DioramaTestPlayTest() {
        const std::filesystem::path built = TestSupport::BuildDir() / "app" / "resources";
        // The build output is copied into the test's own resource folder. Existing files are
        // overwritten because copying onto them would otherwise throw and fail the constructor.
        for (const char* folder : {"SpriteAtlas", "TestPlay"})
            std::filesystem::copy(
                built / folder, Resources() / folder,
                std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
        auto* camera = Engine::GameObject::Create("Main Camera")->AddComponent<Engine::Camera>();
        CameraManager::Instance()->SetStartupMainCamera(camera);
    }

    void Launch() {
        auto* object = Engine::GameObject::Create("Launcher");
        object->AddComponent<DioramaTestPlayStartup>();
        auto* launcher = object->AddComponent<Content::BrimlowLauncher_TestPlay>();
        launcher->PlayDioramaOrColoring = true;
        launcher->coloringObjectTemplate = Engine::Resources::Load("TestPlay/Models/Cube4");
        // ASSERT_TRUE returns from Launch only, so on failure the calling test is marked failed
        // but still carries on to its next line.
        ASSERT_TRUE(launcher->coloringObjectTemplate);
    }
    Content::DioramaPlay::DioramaPlayWindow* Window() const {
        return gui->MainWindowContainer()->Find<Content::DioramaPlay::DioramaPlayWindow>();
    }
    // Opening counts as finished only when the play state is active, its window is visible and the
    // loading cover exists but is hidden. A cover that cannot be found yet means not opened, which
    // avoids reporting success before loading has begun.
    bool Opened() const {
        auto* machine = client->StateMachine();
        auto* window = Window();
        auto* cover = gui->ForgroundWindowContainer()->Find<Content::Common::LoadingWindow>();
        return machine && machine->GetActiveStateType() == typeid(DioramaPlayGameState) && window &&
               window->Visibility() && cover && !cover->Visibility();
    }
    // The condition is tested before each tick and once more at the end. One that already holds
    // costs no tick, and one that becomes true on the 600th tick still counts.
    bool TickUntil(const std::function<bool()>& done) {
        for (int i = 0; i < 600 && !done(); ++i)
            Tick();
        return done();
    }
};

TEST_F(DioramaTestPlayTest, TheTutorialDioramaOpensWithTheSampleTablesAndModels) {
    Launch();
    ASSERT_TRUE(TickUntil([this] { return Opened(); }));
    const auto& viewModel = Window()->ViewModel();
    ASSERT_TRUE(viewModel->TargetVoxelDioramaWorld());
    EXPECT_EQ(viewModel->TargetVoxelDioramaWorld()->DioramaId(), 100033);
    // None of the diorama's three colouring objects is done at the start.
    EXPECT_EQ(viewModel->DioramaPlayMainViewModel()->ColoringObjectCountText(), "0/3");
    // Each object colours its sample model, as its template would.
    auto cube = client->GameDataService()->GetColoringObjectGameData(103301);
    ASSERT_TRUE(cube);
    EXPECT_TRUE(cube->coloringObjectTemplateForTestPlay);
    EXPECT_TRUE(viewModel->TargetVoxelDioramaWorld()->GetColoringObject("Cube4"));
}

TEST_F(DioramaTestPlayTest, TheSettingNamesAnotherDiorama) {
    ScopedDioramaSetting setting("100035");
    Launch();
    ASSERT_TRUE(TickUntil([this] { return Opened(); }));
    EXPECT_EQ(Window()->ViewModel()->TargetVoxelDioramaWorld()->DioramaId(), 100035);
}

TEST_F(DioramaTestPlayTest, ANameThatIsNoDioramaIdLeavesThePlayerInTheStartup) {
    // The value begins with a valid id, so this also shows that digits followed by other text are
    // rejected as a whole and not read as 100035.
    ScopedDioramaSetting setting("100035; rm");
    Launch();
    // There is no event to wait for when nothing should open, so a fixed 60 ticks gives the
    // startup its chance to act before the checks.
    Tick(60);
    EXPECT_TRUE(log.Contains(Base::LogLevel::Error, "is not a diorama id"));
    EXPECT_FALSE(client->StateMachine()->GetActiveStateType() == typeid(DioramaPlayGameState));
}

}  // namespace
}  // namespace DioramaPlayTests
