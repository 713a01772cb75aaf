#pragma once

#include <memory>
#include <type_traits>
#include <typeindex>
#include <typeinfo>

#include "game/core/states/IState.h"

namespace GameFramework::FSM {

/// A state type as a value: its identity and how to make one with its parameterless constructor. Only types
/// that implement `IState` can be named.
class StateType {
public:
    template <class T>
    static StateType Of() {
        static_assert(std::is_base_of_v<IState, T>, "a state type implements IState");
        static_assert(std::is_default_constructible_v<T>, "a state type has a parameterless constructor");
        return StateType(typeid(T), [] { return std::unique_ptr<IState>(std::make_unique<T>()); });
    }

    std::type_index Type() const { return type_; }
    std::unique_ptr<IState> Create() const { return create_(); }

    bool operator==(const StateType& other) const { return type_ == other.type_; }

private:
    using Factory = std::unique_ptr<IState> (*)();
    StateType(std::type_index type, Factory create) : type_(type), create_(create) {}

    std::type_index type_;
    Factory create_;
};

}  // namespace GameFramework::FSM
