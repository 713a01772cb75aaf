/*
 * Replaces the game's startup step with a short scripted one for tests. Startup() opens the
 * loading window, waits a chosen number of frames and sends the state machine to a state that
 * removes the loading cover and idles until it is told to leave. Frame numbers are recorded on the
 * way so that tests can check the timing. The double must be installed before the game asks for
 * its startup view model.
 */
#include "tests/game/core/StartupDouble.h"

#include <gtest/gtest.h>

#include "game/core/BrimlowGameClient.h"
#include "game/core/states/FiniteStateMachine.h"
#include "game/ui/BrimlowGUIManager.h"
#include "game/ui/LoadingViewModel.h"
#include "game/ui/LoadingWindow.h"
#include "platform/base/Files.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/FindObjects.h"
#include "platform/engine/Time.h"

REGISTER_COMPONENT(GameTests::TestStartupWindow)

namespace GameTests {
namespace {

Content::Game::BrimlowGameClient* Client() {
    return Engine::FindObjectOfType<Content::Game::BrimlowGameClient>();
}

// The window load is awaited before the frames are counted, so a setting of 0 hands over as soon
// as the window is loaded.
Engine::Routine StandInSequence(Mvvm::Messenger* messenger) {
    Content::Game::BrimlowGameClient* client = Client();
    Content::BrimlowGUIManager* gui = client->GUIManager().Get();
    co_await gui->LoadWindowAsync<Content::Common::LoadingWindow>(
        *gui->ViewLocator(), gui->ForgroundWindowContainer(),
        Content::BrimlowGUIManager::TemplatePath_LoadingWindow,
        std::make_shared<Content::Common::LoadingViewModel>(messenger));
    for (int i = 0; i < TestStartupViewModel::framesBeforeHandOver; ++i)
        co_await Engine::NextFrame{};
    // The client is looked up again because it may have been destroyed while the routine was
    // waiting.
    if (auto* c = Client())
        c->StateMachine()->SetNextState<AfterStartupState>(true, false);
}

// The component type is written without its namespace, although the registration names it in full.
constexpr const char* StartupWindowTemplate = R"({
  "name": "StartupWindow",
  "active": false,
  "rectTransform": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
  "components": [{"type": "TestStartupWindow"}],
  "children": [
    {"name": "Background", "rectTransform": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
     "components": [{"type": "Image", "color": "#20243A"}]}
  ]
})";

}  // namespace

void TestStartupViewModel::Startup() {
    startupFrame = Engine::Time::GetFrameCount();
    if (auto* client = Client())
        client->RoutineExecutor()->RunOnCoroutine(StandInSequence(GetMessenger()));
}

void TestStartupWindow::OnCreate(const Mvvm::Bundle*) {
    viewModel = GetDataContextAs<Content::Startup::IStartupViewModel>();
    createdFrame = Engine::Time::GetFrameCount();
    createdTime = Engine::Time::GetTimeAsDouble();
}

Engine::Routine AfterStartupState::Execute() {
    co_await LoadingEnd();
    coverGoneFrame = Engine::Time::GetFrameCount();
    // Nothing in this routine ends the loop; the internal state has to be changed from outside.
    while (_stateInternalState == GameFramework::FSM::StateInternalStates::Execute)
        co_await Engine::NextFrame{};
    co_await LoadingStart();
    // The exit is reported only once the cover is back, so the next state starts behind it.
    _FSM->OnStateExitComplete();
}

void InstallStartupDouble(const std::filesystem::path& resources) {
    // The setting is static, so a value chosen by an earlier test would otherwise carry over.
    TestStartupViewModel::framesBeforeHandOver = 0;
    Content::Startup::IStartupViewModel::SetFactory(
        [](Mvvm::Messenger* messenger, bool testPlay, bool dioramaTestPlay) {
            auto viewModel = std::make_shared<TestStartupViewModel>(messenger, testPlay, dioramaTestPlay);
            // Gives tests a way to reach the view model that the game asked for.
            TestStartupViewModel::last = viewModel;
            return viewModel;
        });
    ASSERT_TRUE(
        Base::Files::WriteAtomic(resources / "Prefabs/GUI/StartupWindow.json", StartupWindowTemplate));
}

void UninstallStartupDouble() {
    // An empty factory removes the double, so later tests do not get it by accident.
    Content::Startup::IStartupViewModel::SetFactory({});
}

}  // namespace GameTests
