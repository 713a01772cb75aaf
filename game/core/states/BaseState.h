#pragma once

#include "game/core/states/IState.h"
#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"

namespace GameFramework::FSM {

/// The base of every state: keeps its machine, the machine's context and its internal state. Its routine
/// waits one frame and ends; its exit hook does nothing.
class BaseState : public IState {
public:
    void Init(FiniteStateMachine& fsm) override;
    Engine::Routine Execute() override;
    void SetStateInternalState(StateInternalStates state) override;
    void BeginExit() override;

    StateInternalStates GetStateInternalState() const { return _stateInternalState; }

protected:
    /// The machine's context (the game client).
    Engine::Ref<Engine::Object> _FSMContext;
    StateInternalStates _stateInternalState = StateInternalStates::Inactive;
    FiniteStateMachine* _FSM = nullptr;
};

}  // namespace GameFramework::FSM
