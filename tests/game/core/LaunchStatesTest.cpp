/*
 * Steps the client frame by frame through its launch, start-up and following states and checks in
 * which frame a state changes, a window opens or a fade ends. LaunchStatesTest lets a test call
 * StartGameState itself or drive one state in a machine of its own, while BootTest gets there by
 * loading the Boot scene. Both fixtures install the start-up double first, and the tests read back
 * the frames and flags that its view model and window record. The expected counts hang on the dt
 * given to Tick: at 0.25 s a frame, a cover fade lasts one frame and the splash delay eight.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <typeindex>

#include "game/core/states/FiniteStateMachine.h"
#include "game/core/states/LaunchGameState.h"
#include "game/core/states/ScreenFadeLoadingState.h"
#include "game/core/states/StartupForTestPlayGameState.h"
#include "game/core/states/StartupGameState.h"
#include "game/ui/LoadingViewModel.h"
#include "game/ui/LoadingWindow.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"
#include "platform/mvvm/LogManager.h"
#include "platform/widgets/DrawList.h"
#include "tests/game/GuiTest.h"
#include "tests/game/core/StartupDouble.h"

namespace {

using Content::BrimlowGUIManager;
using Content::Common::LoadingWindow;
using Content::GameState::LaunchGameState;
using Content::GameState::StartupGameState;
using GameTests::AfterStartupState;
using GameTests::TestStartupViewModel;
using GameTests::TestStartupWindow;

// Adds nothing to its base, so a test can run LoadingStart and LoadingEnd on their own, without
// the work of a real state around them.
class FadingState : public Content::GameState::ScreenFadeLoadingState {};

class LaunchStatesTest : public GameTests::GuiTest {
protected:
    // The base fixture is built before this body runs, so Resources() can be used here; the
    // destructor likewise removes the double before the base is torn down.
    LaunchStatesTest() { GameTests::InstallStartupDouble(Resources()); }
    ~LaunchStatesTest() override { GameTests::UninstallStartupDouble(); }

    // Puts a loading window in the foreground container, where the fades look for their cover. A
    // fade that finds none there logs a warning and ends at once.
    LoadingWindow* PreloadCover() {
        return gui->GetOrCreateWindow<LoadingWindow>(Locator(), gui->ForgroundWindowContainer(),
                                                     BrimlowGUIManager::TemplatePath_LoadingWindow,
                                                     std::make_shared<Content::Common::LoadingViewModel>());
    }

    /// Frames until the routine has ended (0 when it ended inside its start).
    int FramesToFinish(Engine::Routine routine, float dt) {
        Engine::Coroutine running = client->StartCoroutine(std::move(routine));
        int frames = 0;
        // The cap makes a routine that never ends return 1000 and fail the caller's comparison
        // instead of hanging the run.
        while (running.IsRunning() && frames < 1000) {
            Tick(1, dt);
            ++frames;
        }
        return frames;
    }

    // Dereferences the active type without a check, so call it only once StartGameState has put
    // the client's machine in a state.
    std::type_index Active() const { return *client->StateMachine()->GetActiveStateType(); }
};

TEST_F(LaunchStatesTest, FadesWaitTheirTransitionAndEndAtOnceWhenThereIsNothingToDo) {
    // A machine separate from the client's own, so the fades run without the launch sequence also
    // moving the cover.
    GameFramework::FSM::FiniteStateMachine machine(client, Engine::Ref<Engine::Object>(client));
    auto* state = machine.AddState<FadingState>();
    LoadingWindow* cover = PreloadCover();
    ASSERT_TRUE(cover);

    // The cover fades in 0.25 s: 15 frames of 1/60 s.
    EXPECT_EQ(FramesToFinish(state->LoadingEnd(), 1.0f / 60.0f), 0);
    EXPECT_EQ(FramesToFinish(state->LoadingStart(), 1.0f / 60.0f), 15);
    EXPECT_TRUE(cover->Visibility());
    EXPECT_EQ(gui->ForgroundWindowContainer()->Current(), cover);
    // The cover is already shown, so a second start has nothing to fade and ends inside its first
    // step. The LoadingEnd before the first start returns 0 for the mirrored reason.
    EXPECT_EQ(FramesToFinish(state->LoadingStart(), 1.0f / 60.0f), 0);
    EXPECT_EQ(FramesToFinish(state->LoadingEnd(), 1.0f / 60.0f), 15);
    EXPECT_FALSE(cover->Visibility());

    // Without a cover the fade is logged and skipped.
    Engine::Object::Destroy(cover->GetGameObject());
    // Lets a frame pass after the destruction, so that the next fade looks for a cover that is
    // really gone.
    Tick();
    EXPECT_EQ(FramesToFinish(state->LoadingStart(), 1.0f / 60.0f), 0);
    EXPECT_TRUE(log.Contains(Base::LogLevel::Warning, "No loading cover in the FORGROUND container"));
}

TEST_F(LaunchStatesTest, LaunchShowsTheSplashForAFrameAndRemovesIt2SecondsAfterLeaving) {
    const float dt = 0.25f;
    // Far more than the 9 frames this test runs, so the start-up state does not hand over while
    // the splash is being timed. It is set before StartGameState so that it holds from the first
    // frame.
    TestStartupViewModel::framesBeforeHandOver = 100;
    const std::int64_t start = Engine::Time::GetFrameCount();
    client->StartGameState();
    auto* launch = client->StateMachine()->GetState<LaunchGameState>();
    ASSERT_TRUE(launch->splash);
    EXPECT_EQ(launch->splash->Parent(), gui->GetGameObject());
    EXPECT_EQ(Active(), std::type_index(typeid(LaunchGameState)));

    // One frame later the start-up state has opened its window, in the frame the launch state left.
    Tick(1, dt);
    EXPECT_EQ(Active(), std::type_index(typeid(StartupGameState)));
    auto* startup = client->StateMachine()->GetState<StartupGameState>();
    auto* window = dynamic_cast<TestStartupWindow*>(startup->startupWindow.Get());
    ASSERT_TRUE(window);
    // StartGameState ran in frame start and one Tick has passed since, so start + 1 means the
    // window opened in the very frame the launch state was left, with no empty frame between.
    EXPECT_EQ(window->createdFrame, start + 1);
    EXPECT_TRUE(window->Visibility());
    EXPECT_EQ(gui->MainWindowContainer()->Current(), window);
    // The double keeps only a weak reference, so the lock also proves that something in the
    // running game still owns the view model.
    auto viewModel = TestStartupViewModel::last.lock();
    ASSERT_TRUE(viewModel);
    EXPECT_FALSE(viewModel->testPlay);
    EXPECT_EQ(viewModel->GetMessenger(), &client->Messenger());
    // Still -1 because the sequence has not begun, although the window is already visible.
    EXPECT_EQ(viewModel->startupFrame, -1);

    // The sequence starts one frame after the show.
    Tick(1, dt);
    EXPECT_EQ(viewModel->startupFrame, start + 2);

    // The splash stays until 2 s of game time after the launch state left (8 frames of 0.25 s).
    Tick(6, dt);
    // The launch state left in frame start + 1. One tick and then six more make 7 * 0.25 = 1.75 s,
    // still short of the 2 s; the next tick reaches 2.0 s and the splash goes.
    EXPECT_TRUE(launch->splash);
    Tick(1, dt);
    EXPECT_GE(Engine::Time::GetTimeAsDouble(), window->createdTime + 2.0);
    EXPECT_FALSE(launch->splash);
}

TEST_F(LaunchStatesTest, WithoutASplashTemplateTheLaunchStillHandsOverAFrameLater) {
    // Must come before StartGameState, which looks for the splash at once: the warning is expected
    // below before any frame has run.
    std::filesystem::remove(Resources() / "Prefabs/GUI/Splash.json");
    client->StartGameState();
    EXPECT_TRUE(log.Contains(Base::LogLevel::Warning, "No splash at 'Prefabs/GUI/Splash'"));
    auto* launch = client->StateMachine()->GetState<LaunchGameState>();
    EXPECT_FALSE(launch->splash);
    Tick(1, 0.25f);
    EXPECT_EQ(Active(), std::type_index(typeid(StartupGameState)));
    // Ten frames of 0.25 s are 2.5 s, enough to pass the moment of the delayed removal.
    Tick(10, 0.25f);  // the splash removal finds nothing to remove
    EXPECT_FALSE(launch->splash);
}

TEST_F(LaunchStatesTest, StartupLeavesBehindTheCoverAndDismissesItsWindow) {
    const float dt = 0.25f;
    const std::int64_t start = Engine::Time::GetFrameCount();
    client->StartGameState();
    Tick(1, dt);
    // Held as an Engine::Ref and not as a raw pointer, because the window is destroyed later in
    // the test and the reference can then be tested for that.
    Engine::Ref<Mvvm::Window> window = client->StateMachine()->GetState<StartupGameState>()->startupWindow;
    ASSERT_TRUE(window);

    // Frame 2: Startup preloads the cover; frame 3: the hand-over is requested; frame 4: the state leaves its
    // loop and fades the cover in (0.25 s, ends in frame 5); frame 6: the window is dismissed and the next
    // state starts, fading the cover out (ends in frame 7, the state goes on in frame 8).
    Tick(2, dt);
    auto* cover = gui->ForgroundWindowContainer()->Find<LoadingWindow>();
    ASSERT_TRUE(cover);
    // The cover must be found by its template path as well as through its container, and both ways
    // must lead to the same window.
    EXPECT_EQ(gui->GetWindowByTemplateName(BrimlowGUIManager::TemplatePath_LoadingWindow), cover);
    // Brings the count to frame 5. The cover is up, but the start-up state is still the active
    // one: the change of state waits for the fade, so it happens behind the cover.
    Tick(2, dt);
    EXPECT_EQ(Active(), std::type_index(typeid(StartupGameState)));
    EXPECT_TRUE(cover->Visibility());
    Tick(1, dt);
    EXPECT_EQ(Active(), std::type_index(typeid(AfterStartupState)));
    EXPECT_FALSE(window);
    EXPECT_EQ(client->StateMachine()->GetState<StartupGameState>()->startupWindow, nullptr);
    Tick(2, dt);
    // The next state starts in frame 6 and its fade of 0.25 s ends in frame 7, so the code after
    // the fade first runs in frame 8.
    EXPECT_EQ(client->StateMachine()->GetState<AfterStartupState>()->coverGoneFrame, start + 8);
    EXPECT_FALSE(cover->Visibility());
}

TEST_F(LaunchStatesTest, TestPlayStartupHandsTheTargetsOverAndStartsRightAfterTheShow) {
    GameFramework::FSM::FiniteStateMachine machine(client, Engine::Ref<Engine::Object>(client));
    auto* state = machine.AddState<Content::GameState::StartupForTestPlayGameState>();
    // Set before Execute starts, because the view model must already carry the flag when it is
    // looked at below, without a frame in between.
    state->playForDiorama = true;
    // The test starts Execute itself instead of letting the machine enter the state, so it also
    // sets the matching internal state by hand.
    state->SetStateInternalState(GameFramework::FSM::StateInternalStates::Execute);
    client->StartCoroutine(state->Execute());
    auto viewModel = TestStartupViewModel::last.lock();
    ASSERT_TRUE(viewModel);
    EXPECT_TRUE(viewModel->testPlay);
    EXPECT_TRUE(viewModel->dioramaTestPlay);
    EXPECT_EQ(viewModel->testDataSets, 2);
    // The template has no animation, so the show ends at once and the sequence starts in the same step.
    EXPECT_EQ(viewModel->startupFrame, Engine::Time::GetFrameCount());
}

// Works on a copy of the resources in the test's data directory. The copy has to come first, since
// both the resource root and the double are then pointed at it, and the source tree stays as it
// was.
class BootTest : public GameTests::GameTest {
protected:
    BootTest() {
        std::filesystem::copy(TestSupport::SourceDir() / "resources", dataDir.Path() / "resources",
                              std::filesystem::copy_options::recursive);
        Engine::Resources::SetRoot(dataDir.Path() / "resources");
        GameTests::InstallStartupDouble(dataDir.Path() / "resources");
    }
    ~BootTest() override { GameTests::UninstallStartupDouble(); }
};

TEST_F(BootTest, BootingRunsLaunchThenStartupBehindTheSplashAndTheCover) {
    // No StartGameState here: loading the scene alone has to set the whole sequence going.
    ASSERT_TRUE(Engine::SceneManager::LoadScene("Boot"));
    auto* gui = Engine::FindObjectOfType<BrimlowGUIManager>();
    ASSERT_TRUE(gui);
    Tick(1, 0.25f);
    // Looked up by its instance name under the GUI, as this test does not go through the launch
    // state to reach the splash.
    Engine::Transform* splash = gui->GetTransform()->Find("Splash(Clone)");
    ASSERT_TRUE(splash);
    EXPECT_FALSE(Widgets::DrawList::Collect().empty());

    // By the counts of the tests above, the cover is gone 8 frames after the launch starts and the
    // splash 9, so 12 more frames leave room for both.
    Tick(12, 0.25f);
    EXPECT_FALSE(gui->GetTransform()->Find("Splash(Clone)"));
    // The states have already changed by now, so the log is what shows that both earlier ones were
    // passed through.
    EXPECT_TRUE(log.Contains("State (none) -> Content::GameState::LaunchGameState"));
    EXPECT_TRUE(
        log.Contains("State Content::GameState::LaunchGameState -> Content::GameState::StartupGameState"));
    EXPECT_TRUE(log.Contains("State Content::GameState::StartupGameState -> GameTests::AfterStartupState"));
    auto* cover = gui->ForgroundWindowContainer()->Find<LoadingWindow>();
    ASSERT_TRUE(cover);
    EXPECT_FALSE(cover->Visibility());
    // The start-up window was dismissed at the hand-over and nothing has taken its place in the
    // main container.
    EXPECT_EQ(gui->MainWindowContainer()->Current(), nullptr);
}

}  // namespace
