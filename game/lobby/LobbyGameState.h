#pragma once

#include "game/core/states/IColoringReturnState.h"
#include "game/core/states/ScreenFadeLoadingState.h"
#include "platform/engine/Routine.h"

namespace Content::GameState {

/// The lobby state: it shows the lobby window kept in the window cache, opens the theme tab the first
/// time the lobby becomes visible in the run, and fades the loading cover out; on leaving it fades the
/// cover in and hides the main windows.
class LobbyGameState : public ScreenFadeLoadingState, public IColoringReturnState {
public:
    LobbyGameState();

    void Init(GameFramework::FSM::FiniteStateMachine& fsm) override;
    Engine::Routine Execute() override;
    /// Hides the main windows, then waits one frame.
    Engine::Routine EndExit();

    /// Set when the state object is made, cleared the first time the lobby window becomes visible.
    bool FirstExecute() const { return firstExecute; }

private:
    bool firstExecute = true;
};

}  // namespace Content::GameState
