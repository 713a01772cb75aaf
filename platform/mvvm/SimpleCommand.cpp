/*
 * Runs the stored action from a local copy, so it survives the command being destroyed mid-call.
 */
#include "platform/mvvm/SimpleCommand.h"

namespace Mvvm {

SimpleCommand<void>::SimpleCommand(Action execute) : execute_(std::move(execute)) {}

void SimpleCommand<void>::Execute() const {
    if (!IsEnabled() || !execute_)
        return;
    Action action = execute_;
    action();
}

}  // namespace Mvvm
