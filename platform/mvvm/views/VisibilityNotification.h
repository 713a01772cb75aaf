#pragma once

#include "platform/mvvm/Notification.h"

namespace Mvvm {

/// Interaction-request payload that asks a view to show or hide something.
class VisibilityNotification : public Notification {
public:
    explicit VisibilityNotification(bool visible);

    bool Visible() const { return visible_; }

private:
    bool visible_;
};

}  // namespace Mvvm
