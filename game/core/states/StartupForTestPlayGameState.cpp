#include "game/core/states/StartupForTestPlayGameState.h"

#include "game/core/BrimlowGameClient.h"
#include "game/core/states/FiniteStateMachine.h"
#include "game/core/states/StartupWindowOpener.h"
#include "platform/engine/Debug.h"

namespace Content::GameState {

Mvvm::Transition StartupForTestPlayGameState::OpenWindow() {
    Game::BrimlowGameClient* client = Client();
    auto viewModel =
        Startup::IStartupViewModel::Create(client ? &client->Messenger() : nullptr, true, playForDiorama);
    if (!viewModel) {
        // The test-play scenes bring their own launcher in place of the start-up sequence.
        Engine::Debug::Log("Test play without the start-up sequence: the scene's launcher starts it");
        return {};
    }
    viewModel->SetColoringObjectGameData(coloringObjectGameData);
    viewModel->SetDioramaGameData(dioramaGameData);
    Mvvm::Window* window = StartupWindowOpener::Open(client, viewModel);
    if (!window)
        return {};
    startupWindow = window;
    return StartupWindowOpener::Show<StartupForTestPlayGameState>(*window, false);
}

Engine::Routine StartupForTestPlayGameState::Execute() {
    Mvvm::Transition show = OpenWindow();
    if (show) {
        co_await show;
        StartupWindowOpener::StartSequence(startupWindow.Get());
    }
    // A wait rather than a frame loop: clang 14 fails to compile a frame loop followed by a frame wait.
    co_await Engine::WaitWhile(
        [this] { return _stateInternalState == GameFramework::FSM::StateInternalStates::Execute; });
    co_await Engine::NextFrame{};

    co_await LoadingStart();
    EndExit();
    _FSM->OnStateExitComplete();
}

void StartupForTestPlayGameState::EndExit() {
    StartupWindowOpener::Dismiss(startupWindow);
}

}  // namespace Content::GameState
