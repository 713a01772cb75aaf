/*
 * Turns requests for a state into switches between state routines. `SetNextState` fills the
 * pending slot and can mark the active state as exiting; that state does its exit work and calls
 * `OnStateExitComplete`, which leads to `SwitchState`. The switch stores the new routine in
 * `_activeStateIEnumerable`, where the loop in `ExecuteState` finds it once the old routine has
 * ended. `_switchCount` tells that loop whether a switch took place meanwhile.
 */
#include "game/core/states/FiniteStateMachine.h"

#include <string>
#include <typeinfo>
#include <utility>

#include "platform/mvvm/LogManager.h"

namespace GameFramework::FSM {
namespace {

const Mvvm::Logger& Log() {
    return Mvvm::LogManager::GetLogger<FiniteStateMachine>();
}

}  // namespace

FiniteStateMachine::FiniteStateMachine(Engine::Component* behaviourContext,
                                       Engine::Ref<Engine::Object> context,
                                       std::optional<StateType> initialState,
                                       const std::vector<StateType>& states)
    : _behaviourContext(behaviourContext), _FSMContext(std::move(context)) {
    for (const StateType& type : states)
        AddState(type);
    if (initialState) {
        // The `Init` of a state added above may already have requested a state; that request wins
        // over the initial type.
        if (!_nextState)
            _nextState = GetState(*initialState);
        SwitchState();
    }
}

FiniteStateMachine::~FiniteStateMachine() = default;

IState* FiniteStateMachine::AddState(const StateType& type) {
    auto it = _states.find(type.Type());
    if (it == _states.end()) {
        // Stored before `Init` runs, so an `Init` that looks up its own type finds this object
        // instead of making a second one. Map iterators stay valid if `Init` adds further states.
        it = _states.emplace(type.Type(), type.Create()).first;
        it->second->Init(*this);
    }
    return it->second.get();
}

IState* FiniteStateMachine::GetState(const StateType& type) {
    auto it = _states.find(type.Type());
    return it != _states.end() ? it->second.get() : AddState(type);
}

IState* FiniteStateMachine::FindState(std::type_index type) const {
    auto it = _states.find(type);
    return it != _states.end() ? it->second.get() : nullptr;
}

void FiniteStateMachine::Start() {
    if (Engine::Component* host = _behaviourContext.Get())
        host->StartCoroutine(ExecuteState());
}

void FiniteStateMachine::SetNextState(const StateType& type, bool beginExit, bool force) {
    // Without `force` the first request wins: with A pending, a request for B leaves A in place,
    // yet `beginExit` still tells the active state to leave, and the switch goes to A.
    if (!_nextState || force)
        _nextState = GetState(type);
    if (beginExit)
        ExitActiveState();
}

void FiniteStateMachine::SetNextState(IState& state, bool beginExit, bool force) {
    if (!_nextState || force)
        _nextState = &state;
    if (beginExit)
        ExitActiveState();
}

void FiniteStateMachine::ExitActiveState() {
    if (!_activeState)
        return;
    _activeState->SetStateInternalState(StateInternalStates::Exiting);
    _activeState->BeginExit();
}

void FiniteStateMachine::OnStateExitComplete() {
    SwitchState();
}

void FiniteStateMachine::SwitchState() {
    if (_activeState)
        _activeState->SetStateInternalState(StateInternalStates::Inactive);
    if (!_nextState)
        return;
    std::string from = "(none)";
    if (_activeState) {
        _prevActiveStateType = std::type_index(typeid(*_activeState));
        from = Mvvm::LogManager::TypeName(*_prevActiveStateType);
    }
    // Empties the pending slot as it takes the state, so the new state's own request is accepted
    // without `force`. The previous type has to be read before this line.
    _activeState = std::exchange(_nextState, nullptr);
    Log().Info("State " + from + " -> " + Mvvm::LogManager::TypeName(typeid(*_activeState)));
    _activeState->SetStateInternalState(StateInternalStates::Execute);
    // The routine that called this switch is held by the machine's routine, not by this field.
    _activeStateIEnumerable = _activeState->Execute();
    // A count also reveals a switch from a state to itself, which comparing `_activeState`
    // pointers would miss.
    ++_switchCount;
}

std::optional<std::type_index> FiniteStateMachine::GetActiveStateType() const {
    if (!_activeState)
        return std::nullopt;
    return std::type_index(typeid(*_activeState));
}

std::optional<std::type_index> FiniteStateMachine::GetNextStateType() const {
    if (!_nextState)
        return std::nullopt;
    return std::type_index(typeid(*_nextState));
}

Engine::Routine FiniteStateMachine::ExecuteState() {
    while (_activeStateIEnumerable.Valid()) {
        std::uint64_t switches = _switchCount;
        // Moved out first: a switch inside the routine stores the next state's routine in the field. Run
        // inline, so the next state's first step follows in the step in which this routine ends.
        co_await Engine::Inline(std::move(_activeStateIEnumerable));
        // For example, the first state runs at count 1 and its exit raises it to 2: the values
        // differ, so the loop goes straight on to the routine that the switch stored.
        if (_switchCount != switches || !_activeState)
            continue;
        // Ended without a switch: start the same state again, a frame later so that no frame can spin.
        Log().Warn("The routine of " + Mvvm::LogManager::TypeName(typeid(*_activeState)) +
                   " ended without a state switch; it starts again in the next frame");
        co_await Engine::NextFrame{};
        // A switch during the frame's wait has already stored a routine; checking the count again
        // keeps it from being overwritten.
        if (_switchCount == switches && _activeState)
            _activeStateIEnumerable = _activeState->Execute();
    }
}

}  // namespace GameFramework::FSM
