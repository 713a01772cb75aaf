#include "platform/mvvm/Subscription.h"

#include <utility>

namespace Mvvm {

Subscription::Subscription(std::function<void()> unsubscribe) : unsubscribe_(std::move(unsubscribe)) {}

Subscription::Subscription(Subscription&& other) noexcept
    : unsubscribe_(std::exchange(other.unsubscribe_, {})) {}

Subscription& Subscription::operator=(Subscription&& other) noexcept {
    if (this != &other) {
        Dispose();
        unsubscribe_ = std::exchange(other.unsubscribe_, {});
    }
    return *this;
}

Subscription::~Subscription() {
    Dispose();
}

void Subscription::Dispose() {
    // Cleared before the call, so a re-entrant Dispose from the unsubscribe path is a no-op.
    auto unsubscribe = std::exchange(unsubscribe_, {});
    if (unsubscribe)
        unsubscribe();
}

}  // namespace Mvvm
