/*
 * Stores the new enabled value before raising the event, so handlers that read it see the new
 * state; setting the same value again raises nothing.
 */
#include "platform/mvvm/CommandBase.h"

#include <utility>

namespace Mvvm {

CommandBase::CommandBase() = default;

CommandBase::~CommandBase() = default;

void CommandBase::SetEnabled(bool enabled) {
    if (enabled_ == enabled)
        return;
    enabled_ = enabled;
    canExecuteChanged_.Raise();
}

Subscription CommandBase::SubscribeCanExecuteChanged(std::function<void()> handler) {
    return canExecuteChanged_.Subscribe(std::move(handler));
}

}  // namespace Mvvm
