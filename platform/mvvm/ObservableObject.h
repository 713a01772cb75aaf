#pragma once

#include <functional>
#include <string_view>
#include <utility>

#include "platform/mvvm/Event.h"
#include "platform/mvvm/Subscription.h"

namespace Mvvm {

/// Base of view models and observable data records: raises property-changed with the property's name, and
/// the `Set` helper raises it only when the stored value really changes. Subscribers belong to the instance,
/// so the object is neither copied nor moved. Main thread only.
class ObservableObject {
public:
    using PropertyChangedHandler = std::function<void(std::string_view propertyName)>;

    ObservableObject();
    virtual ~ObservableObject();
    ObservableObject(const ObservableObject&) = delete;
    ObservableObject& operator=(const ObservableObject&) = delete;

    Subscription SubscribePropertyChanged(PropertyChangedHandler handler);

protected:
    /// Stores `value` into `field` and raises property-changed under `propertyName` when it differs from the
    /// old value; returns whether it changed.
    template <class TField, class TValue>
    bool Set(TField& field, TValue&& value, std::string_view propertyName) {
        if (field == value)
            return false;
        field = std::forward<TValue>(value);
        RaisePropertyChanged(propertyName);
        return true;
    }

    void RaisePropertyChanged(std::string_view propertyName);

private:
    Event<std::string_view> propertyChanged_;
};

}  // namespace Mvvm
