/*
 * Runs the lobby's time on screen as one routine: show the window, uncover it, wait until the
 * state machine ends the Execute phase, cover the screen again and clean up. The first time the
 * window becomes visible, a callback on the show transition opens the theme tab; later visits
 * leave the tabs as they are. The exit steps run in a fixed order, and the state machine is told
 * last.
 */
#include "game/lobby/LobbyGameState.h"

#include "game/core/BrimlowGameClient.h"
#include "game/core/states/FiniteStateMachine.h"
#include "game/lobby/LobbyWindow.h"
#include "game/ui/BrimlowGUIManager.h"
#include "platform/mvvm/LogManager.h"

namespace Content::GameState {
namespace {

const Mvvm::Logger& Log() {
    return Mvvm::LogManager::GetLogger<LobbyGameState>();
}

}  // namespace

LobbyGameState::LobbyGameState() = default;

// Initialising the state arms the first opening of the theme tab again.
void LobbyGameState::Init(GameFramework::FSM::FiniteStateMachine& fsm) {
    ScreenFadeLoadingState::Init(fsm);
    firstExecute = true;
}

Engine::Routine LobbyGameState::Execute() {
    Game::BrimlowGameClient* client = Client();
    BrimlowGUIManager* gui = client ? client->GUIManager().Get() : nullptr;
    auto* window = gui ? dynamic_cast<Lobby::LobbyWindow*>(
                             gui->GetWindowByTemplateName(BrimlowGUIManager::TemplatePath_LobbyWindow))
                       : nullptr;
    // A missing window is logged but doesn't end the routine: the loading cover is still taken
    // away and the state can still be left in the normal way.
    if (!window) {
        Log().Error("No lobby window in the window cache; the lobby can't be shown");
    } else {
        Engine::Ref<Lobby::LobbyWindow> lobby(window);
        Mvvm::Transition show = window->Show(false);
        // The handler is attached before the transition is awaited, so it is there when the window
        // reaches the visible state.
        show.OnStateChanged([this, lobby](Mvvm::Window& shown, Mvvm::WindowState state) {
            if (state != Mvvm::WindowState::VISIBLE)
                return;
            if (Log().IsDebugEnabled())
                Log().Debug("Window:" + shown.ObjectName() + " State" + Mvvm::ToString(state));
            if (firstExecute && lobby) {
                // Cleared before the tab is opened, so another visible notification can't open it
                // a second time.
                firstExecute = false;
                lobby->OpenThemeWindow();
            }
        });
        co_await show;
    }
    co_await LoadingEnd();
    // Holds the lobby open; the wait ends as soon as the internal state is anything other than
    // Execute.
    co_await Engine::WaitWhile(
        [this] { return _stateInternalState == GameFramework::FSM::StateInternalStates::Execute; });

    // The cover comes first so that the windows vanish behind it, and completion is reported only
    // after they are hidden and a frame has passed.
    co_await LoadingStart();
    co_await EndExit();
    _FSM->OnStateExitComplete();
}

Engine::Routine LobbyGameState::EndExit() {
    HideMainWindows();
    co_await Engine::NextFrame{};
}

}  // namespace Content::GameState
