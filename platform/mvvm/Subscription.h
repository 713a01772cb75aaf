#pragma once

#include <functional>

namespace Mvvm {

/// Token of one subscription to a notification source. Disposing it (or destroying it) ends the subscription;
/// both are safe during a notification, also from inside the handler that is running, and after the source
/// itself is gone. Move-only; an empty token does nothing.
class [[nodiscard]] Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::function<void()> unsubscribe);
    Subscription(Subscription&& other) noexcept;
    Subscription& operator=(Subscription&& other) noexcept;
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription();

    /// Ends the subscription; later calls do nothing.
    void Dispose();
    /// True until disposed.
    explicit operator bool() const { return static_cast<bool>(unsubscribe_); }

private:
    std::function<void()> unsubscribe_;
};

}  // namespace Mvvm
