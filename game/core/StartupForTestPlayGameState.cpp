/*
 * Runs the start-up window for a test play: it builds the view model from the given game data,
 * shows the window, starts the model and waits until the state is told to leave. The loading
 * screen starts before the window is dismissed, and the state machine is told last.
 */
#include "game/core/StartupForTestPlayGameState.h"

#include "game/core/BrimlowGameClient.h"
#include "game/core/FiniteStateMachine.h"
#include "game/core/StartupWindowOpener.h"

namespace Content::GameState {

Engine::Routine StartupForTestPlayGameState::Execute() {
    Game::BrimlowGameClient* client = Client();
    auto viewModel =
        Startup::IStartupViewModel::Create(client ? &client->Messenger() : nullptr, true, playForDiorama);
    if (viewModel) {
        viewModel->SetColoringObjectGameData(coloringObjectGameData);
        viewModel->SetDioramaGameData(dioramaGameData);
    }
    if (Mvvm::Window* window = StartupWindowOpener::Open(client, viewModel)) {
        startupWindow = window;
        co_await StartupWindowOpener::Show<StartupForTestPlayGameState>(*window, false);
        // The window is fetched again through the stored reference, since it may have gone while
        // the show was awaited.
        if (auto* screen = dynamic_cast<Startup::IStartupWindow*>(startupWindow.Get())) {
            if (auto model = screen->ViewModel())
                model->Startup();
        }
    }
    while (_stateInternalState == GameFramework::FSM::StateInternalStates::Execute)
        co_await Engine::NextFrame{};
    co_await Engine::NextFrame{};

    co_await LoadingStart();
    EndExit();
    _fsm->OnStateExitComplete();
}

void StartupForTestPlayGameState::EndExit() {
    if (Mvvm::Window* window = startupWindow.Get())
        window->Dismiss(false);
    startupWindow.Reset();
}

}  // namespace Content::GameState
