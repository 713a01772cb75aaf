/*
 * Keeps what the machine passes to `Init`; `_FSM` is null until then, so a state must not use it
 * in its constructor.
 */
#include "game/core/states/BaseState.h"

#include "game/core/states/FiniteStateMachine.h"

namespace GameFramework::FSM {

void BaseState::Init(FiniteStateMachine& fsm) {
    _FSM = &fsm;
    _FSMContext = fsm.FSMContext();
}

Engine::Routine BaseState::Execute() {
    co_await Engine::NextFrame{};
}

void BaseState::SetStateInternalState(StateInternalStates state) {
    _stateInternalState = state;
}

void BaseState::BeginExit() {}

}  // namespace GameFramework::FSM
