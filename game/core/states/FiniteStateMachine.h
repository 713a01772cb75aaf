#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <typeindex>
#include <vector>

#include "game/core/states/IState.h"
#include "game/core/states/StateType.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"

namespace GameFramework::FSM {

/// The game-state machine: one state object per state type, made on first use and kept (so a state keeps
/// its fields between visits), an active and a pending state, and one routine on the hosting component that
/// runs the active state's routine. A state change is requested with `SetNextState`; the active state is
/// told to exit, runs its exit steps and calls `OnStateExitComplete`, and the pending state's routine starts
/// in that same step. A state routine that ends without a switch is started again one frame later, with a
/// warning. Main thread only.
class FiniteStateMachine {
public:
    /// With an initial type, that state is active (its routine taken) once the constructor returns; nothing
    /// runs before `Start`.
    FiniteStateMachine(Engine::Component* behaviourContext, Engine::Ref<Engine::Object> context,
                       std::optional<StateType> initialState = std::nullopt,
                       const std::vector<StateType>& states = {});
    FiniteStateMachine(const FiniteStateMachine&) = delete;
    FiniteStateMachine& operator=(const FiniteStateMachine&) = delete;
    ~FiniteStateMachine();

    /// Makes the state object of the type (and tells it `Init`) when there is none; returns it.
    IState* AddState(const StateType& type);
    /// The state object of the type, made on first use.
    IState* GetState(const StateType& type);
    template <class T>
    T* AddState() {
        return static_cast<T*>(AddState(StateType::Of<T>()));
    }
    template <class T>
    T* GetState() {
        return static_cast<T*>(GetState(StateType::Of<T>()));
    }
    /// The state object of the type when it has been made, else null; never makes one.
    IState* FindState(std::type_index type) const;

    /// Starts the machine's routine on the hosting component; its first step runs inside the call.
    void Start();

    /// The requested state becomes the pending one when none is pending or `force` is set; with `beginExit`
    /// the active state is told to exit.
    void SetNextState(const StateType& type, bool beginExit, bool force);
    template <class T>
    void SetNextState(bool beginExit, bool force) {
        SetNextState(StateType::Of<T>(), beginExit, force);
    }
    /// The same for a state object of this machine (one `FindState` returned).
    void SetNextState(IState& state, bool beginExit, bool force);

    /// Marks the active state as exiting and tells it, even when it is exiting already.
    void ExitActiveState();
    /// The active state's last exit step: switches to the pending state.
    void OnStateExitComplete();
    /// The switch: the pending state becomes active with a fresh routine; without a pending state the
    /// active state stays (inactive).
    void SwitchState();

    std::optional<std::type_index> GetActiveStateType() const;
    /// The active state object; null before the first state is taken.
    const IState* GetActiveState() const { return _activeState; }
    std::optional<std::type_index> GetNextStateType() const;
    const Engine::Ref<Engine::Object>& FSMContext() const { return _FSMContext; }
    /// The type of the state that was active before the last switch; empty before the first one.
    const std::optional<std::type_index>& PrevActiveStateType() const { return _prevActiveStateType; }

private:
    Engine::Routine ExecuteState();

    std::map<std::type_index, std::unique_ptr<IState>> _states;
    Engine::Ref<Engine::Component> _behaviourContext;
    Engine::Ref<Engine::Object> _FSMContext;
    IState* _activeState = nullptr;
    IState* _nextState = nullptr;
    std::optional<std::type_index> _prevActiveStateType;
    Engine::Routine _activeStateIEnumerable;
    std::uint64_t _switchCount = 0;
};

}  // namespace GameFramework::FSM
