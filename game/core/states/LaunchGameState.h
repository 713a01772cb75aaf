#pragma once

#include "game/core/states/BaseState.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"

namespace Content::GameState {

/// The first state of the game flow: it puts the splash up under the window manager, hands over to the
/// start-up state one frame later and removes the splash 2 s of game time after it has left. It does not
/// touch the loading cover. A missing splash template is logged and the splash skipped.
class LaunchGameState : public GameFramework::FSM::BaseState {
public:
    static constexpr const char* TemplatePath_Splash = "Prefabs/GUI/Splash";
    static constexpr double SplashSecondsAfterExit = 2.0;

    Engine::Routine Execute() override;
    /// The splash is up: the back key does nothing. Only this exact type holds it: a state derived from it
    /// lets the key through.
    bool HoldsBackKey() const override;
    /// Starts the splash removal on the game client, so that it outlives the state.
    void EndExit();
    Engine::Routine DestroySplash();

    /// The splash's object; empty once it is removed.
    Engine::Ref<Engine::GameObject> splash;
};

}  // namespace Content::GameState
