/*
 * Passes subscriptions and notices to one event per instance; raising here compares nothing, since
 * that check sits in `Set`.
 */
#include "platform/mvvm/ObservableObject.h"

namespace Mvvm {

ObservableObject::ObservableObject() = default;

ObservableObject::~ObservableObject() = default;

Subscription ObservableObject::SubscribePropertyChanged(PropertyChangedHandler handler) {
    return propertyChanged_.Subscribe(std::move(handler));
}

void ObservableObject::RaisePropertyChanged(std::string_view propertyName) {
    propertyChanged_.Raise(propertyName);
}

}  // namespace Mvvm
