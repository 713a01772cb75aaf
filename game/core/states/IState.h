#pragma once

#include "game/core/states/StateInternalStates.h"
#include "platform/engine/Routine.h"

namespace GameFramework::FSM {

class FiniteStateMachine;

/// A state of the game-state machine.
class IState {
public:
    virtual ~IState() = default;

    /// A fresh routine on every call; the machine advances it once per frame (or when what it awaits is
    /// done).
    virtual Engine::Routine Execute() = 0;
    /// Told when the machine asks the state to leave.
    virtual void BeginExit() = 0;
    virtual void SetStateInternalState(StateInternalStates state) = 0;
    /// Told once, right after the state object is made.
    virtual void Init(FiniteStateMachine& fsm) = 0;
    /// True while the state keeps the back key to itself: the window manager then ignores the key. Most
    /// states leave it to the window manager.
    virtual bool HoldsBackKey() const { return false; }
};

}  // namespace GameFramework::FSM
