/*
 * Drives one visit to the diorama screen as a single coroutine, from opening to exit. Execute
 * opens the diorama through the window's view model, shows the window, lifts the loading cover and
 * then idles until the state machine moves the state out of its Execute phase. Both the normal
 * path and the failed one end in the same three steps: cover in, EndExit, and the report that the
 * exit is complete. The opened_ flag links the two halves, so that a visit closes only what it
 * opened.
 */
#include "game/diorama/DioramaPlayGameState.h"

#include <string>

#include "game/core/BrimlowGameClient.h"
#include "game/core/states/FiniteStateMachine.h"
#include "game/data/DioramaGameData.h"
#include "game/diorama/DioramaPlayViewModel.h"
#include "game/diorama/DioramaPlayWindow.h"
#include "game/lobby/LobbyGameState.h"
#include "game/ui/BrimlowGUIManager.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Time.h"
#include "platform/mvvm/LogManager.h"

namespace Content::GameState {
namespace {

const Mvvm::Logger& Log() {
    return Mvvm::LogManager::GetLogger<DioramaPlayGameState>();
}

}  // namespace

void DioramaPlayGameState::SetTargetDioramaGameData(std::shared_ptr<GameData::DioramaGameData> diorama) {
    dioramaGameData = std::move(diorama);
}

// A diorama with id 12 gives false; id 0, or no diorama at all, gives true.
bool DioramaPlayGameState::IsTestPlay() const {
    return !dioramaGameData || dioramaGameData->Id() == 0;
}

// Looked up anew at each use rather than kept, because the window can go away during a wait. Null
// when the client, GUI manager, main container or window is absent.
DioramaPlay::DioramaPlayWindow* DioramaPlayGameState::FindWindow() const {
    Game::BrimlowGameClient* client = Client();
    BrimlowGUIManager* gui = client ? client->GUIManager().Get() : nullptr;
    Mvvm::WindowContainer* main = gui ? gui->MainWindowContainer() : nullptr;
    return main ? main->Find<DioramaPlay::DioramaPlayWindow>() : nullptr;
}

Engine::Routine DioramaPlayGameState::Execute() {
    // The state object is reused between visits, so the flag of the last one must be cleared
    // first.
    opened_ = false;
    DioramaPlay::DioramaPlayWindow* window = FindWindow();
    if (!dioramaGameData || !window || !window->ViewModel()) {
        // Nothing to open: the state leaves for the lobby at once, through its usual exit.
        Log().Error(!dioramaGameData
                        ? "The diorama-play state was entered without a diorama; going to the lobby"
                        : "No diorama play window in the MAIN container; going to the lobby");
        _FSM->SetNextState<LobbyGameState>(true, true);
    } else {
        const double started = Engine::Time::GetRealtimeSinceStartupAsDouble();
        opened_ = true;
        co_await window->ViewModel()->StartDioramaPlay(dioramaGameData);
        Engine::Debug::Log(" theme loading time : " +
                           std::to_string(Engine::Time::GetRealtimeSinceStartupAsDouble() - started));
        // The window may have gone while the scene loaded.
        window = FindWindow();
        // A window that is already visible is not shown a second time; the settle pause and the
        // fade-out follow either way.
        if (window && !window->Visibility()) {
            Mvvm::Transition show = window->Show(false);
            show.OnStateChanged([](Mvvm::Window& shown, Mvvm::WindowState state) {
                if (state == Mvvm::WindowState::VISIBLE && Log().IsDebugEnabled())
                    Log().Debug("Window:" + shown.ObjectName() + " State" + Mvvm::ToString(state));
            });
            co_await show;
        }
        co_await Engine::WaitForSecondsRealtime(ScreenSettleSeconds);
        co_await LoadingEnd();
        // The visit lasts as long as this wait: the rest of the routine is the exit.
        co_await Engine::WaitWhile(
            [this] { return _stateInternalState == GameFramework::FSM::StateInternalStates::Execute; });
    }

    co_await LoadingStart();
    co_await EndExit();
    _FSM->OnStateExitComplete();
}

Engine::Routine DioramaPlayGameState::EndExit() {
    HideMainWindows();
    // A visit that failed to open has nothing to close, but its main windows are still hidden
    // above.
    if (!opened_)
        co_return;
    DioramaPlay::DioramaPlayWindow* window = FindWindow();
    if (window && window->ViewModel())
        co_await window->ViewModel()->EndDioramaPlay();
}

}  // namespace Content::GameState
