#pragma once

#include <functional>
#include <utility>

#include "platform/mvvm/Event.h"
#include "platform/mvvm/Subscription.h"

namespace Mvvm {

/// One observable value: value-changed is raised, with the new value, only when it is set to a different
/// value. Main thread only.
template <class T>
class ObservableProperty {
public:
    using ValueChangedHandler = std::function<void(const T& value)>;

    ObservableProperty() : value_() {}
    explicit ObservableProperty(T initial) : value_(std::move(initial)) {}
    ObservableProperty(const ObservableProperty&) = delete;
    ObservableProperty& operator=(const ObservableProperty&) = delete;

    const T& Value() const { return value_; }

    /// Returns whether the value changed.
    bool SetValue(T value) {
        if (value_ == value)
            return false;
        value_ = std::move(value);
        // A copy, so every handler of this change sees the same value even if one of them sets another.
        T current = value_;
        valueChanged_.Raise(current);
        return true;
    }

    Subscription SubscribeValueChanged(ValueChangedHandler handler) {
        return valueChanged_.Subscribe(std::move(handler));
    }

private:
    T value_;
    Event<const T&> valueChanged_;
};

}  // namespace Mvvm
