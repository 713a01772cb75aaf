/*
 * Runs the start-up screen as one coroutine. The window is shown first, the start-up sequence
 * begins a frame after the show has finished, and the state then idles until it is no longer in
 * Execute. The loading cover comes in before the window goes, and the state machine hears of the
 * exit last.
 */
#include "game/core/states/StartupGameState.h"

#include <typeinfo>

#include "game/core/BrimlowGameClient.h"
#include "game/core/states/FiniteStateMachine.h"
#include "game/core/states/StartupWindowOpener.h"

namespace Content::GameState {

Mvvm::Transition StartupGameState::OpenWindow() {
    Game::BrimlowGameClient* client = Client();
    auto viewModel =
        Startup::IStartupViewModel::Create(client ? &client->Messenger() : nullptr, false, false);
    Mvvm::Window* window = StartupWindowOpener::Open(client, viewModel);
    if (!window)
        return {};
    startupWindow = window;
    return StartupWindowOpener::Show<StartupGameState>(*window, true);
}

bool StartupGameState::HoldsBackKey() const {
    return typeid(*this) == typeid(StartupGameState);
}

Engine::Routine StartupGameState::Execute() {
    Mvvm::Transition show = OpenWindow();
    // With no window the sequence is never started, yet the state still waits below until it is
    // asked to leave.
    if (show) {
        co_await show;
        co_await Engine::NextFrame{};
        StartupWindowOpener::StartSequence(startupWindow.Get());
    }
    while (_stateInternalState == GameFramework::FSM::StateInternalStates::Execute)
        co_await Engine::NextFrame{};

    co_await LoadingStart();
    EndExit();
    _FSM->OnStateExitComplete();
}

void StartupGameState::EndExit() {
    StartupWindowOpener::Dismiss(startupWindow);
}

}  // namespace Content::GameState
