#pragma once

#include <functional>
#include <utility>

#include "platform/mvvm/CommandBase.h"

namespace Mvvm {

/// A command that runs an action with a parameter of type T while it is enabled; executing a disabled
/// command does nothing. `SimpleCommand<>` is the form without a parameter.
template <class T = void>
class SimpleCommand : public CommandBase {
public:
    using Action = std::function<void(const T& parameter)>;

    explicit SimpleCommand(Action execute) : execute_(std::move(execute)) {}

    void Execute(const T& parameter) const {
        if (!IsEnabled() || !execute_)
            return;
        // A copy: the action may destroy the command that runs it.
        Action action = execute_;
        action(parameter);
    }

private:
    Action execute_;
};

/// The command without a parameter.
template <>
class SimpleCommand<void> : public CommandBase {
public:
    using Action = std::function<void()>;

    explicit SimpleCommand(Action execute);

    void Execute() const;

private:
    Action execute_;
};

}  // namespace Mvvm
