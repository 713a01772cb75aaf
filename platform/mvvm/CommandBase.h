#pragma once

#include <functional>

#include "platform/mvvm/Event.h"
#include "platform/mvvm/Subscription.h"

namespace Mvvm {

/// What every command has: the enabled switch (commands start enabled) and can-execute-changed, raised when
/// the switch changes, so that a bound button can follow it. Main thread only.
class CommandBase {
public:
    CommandBase();
    virtual ~CommandBase();
    CommandBase(const CommandBase&) = delete;
    CommandBase& operator=(const CommandBase&) = delete;

    bool IsEnabled() const { return enabled_; }
    void SetEnabled(bool enabled);

    Subscription SubscribeCanExecuteChanged(std::function<void()> handler);

private:
    bool enabled_ = true;
    Event<> canExecuteChanged_;
};

}  // namespace Mvvm
