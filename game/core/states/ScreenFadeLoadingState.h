#pragma once

#include "game/core/states/BaseState.h"
#include "platform/engine/Routine.h"

namespace Content::Game {
class BrimlowGameClient;
}

namespace Content::GameState {

/// The base of every state but the launch state: it fades the loading cover (the loading window of the
/// "FORGROUND" container) in before a state's exit steps and out once its screen is shown, so that scene
/// loads and window changes happen behind it. A missing cover is logged and the fade skipped.
class ScreenFadeLoadingState : public GameFramework::FSM::BaseState {
public:
    /// Fades the cover in and waits until it is fully shown; ends in the same step when it is up already.
    Engine::Routine LoadingStart();
    /// Fades the cover out and waits until it is fully hidden; ends in the same step when it is hidden.
    Engine::Routine LoadingEnd();

protected:
    /// The game client the machine runs on, or null.
    Game::BrimlowGameClient* Client() const;
    /// The exit step of the screen states: when the "MAIN" container is visible, each of its windows, in
    /// order, is hidden (visible or not, dialogs included); nothing when the container is hidden.
    void HideMainWindows() const;
};

}  // namespace Content::GameState
