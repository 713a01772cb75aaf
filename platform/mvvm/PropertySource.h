#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "platform/mvvm/Converter.h"
#include "platform/mvvm/ObservableObject.h"
#include "platform/mvvm/ObservableProperty.h"
#include "platform/mvvm/Subscription.h"

namespace Mvvm {

/// The view-model side of a binding: how to read the value, how to hear that it changed, and (for two-way
/// bindings) how to write it. The owner must outlive the binding (a binding set keeps its source alive).
template <class T>
struct PropertySource {
    std::function<T()> get;
    /// Empty for a source that is only read.
    std::function<void(const T&)> set;
    /// Calls the handler after every change; empty for a value that never changes.
    std::function<Subscription(std::function<void()>)> subscribe;
};

/// An observable property: read, written and heard directly.
template <class T>
PropertySource<T> Property(ObservableProperty<T>& property) {
    ObservableProperty<T>* p = &property;
    return PropertySource<T>{
        [p] { return p->Value(); },
        [p](const T& value) { p->SetValue(value); },
        [p](std::function<void()> changed) {
            return p->SubscribeValueChanged([changed = std::move(changed)](const T&) { changed(); });
        },
    };
}

/// A property of an observable object, heard through its property-changed notice under `name`.
template <class T>
PropertySource<T> Property(ObservableObject& owner, std::string_view name, std::function<T()> get,
                           std::function<void(const T&)> set = {}) {
    ObservableObject* o = &owner;
    std::string key(name);
    return PropertySource<T>{
        std::move(get),
        std::move(set),
        [o, key](std::function<void()> changed) {
            return o->SubscribePropertyChanged(
                [key, changed = std::move(changed)](std::string_view property) {
                    if (property == key)
                        changed();
                });
        },
    };
}

/// A source seen through a converter; it can be written only when the converter goes both ways.
template <class TFrom, class TTo>
PropertySource<TTo> Converted(PropertySource<TFrom> source, Converter<TFrom, TTo> converter) {
    auto shared = std::make_shared<Converter<TFrom, TTo>>(std::move(converter));
    PropertySource<TTo> result;
    result.get = [get = source.get, shared] { return shared->convert(get()); };
    if (source.set && shared->convertBack) {
        result.set = [set = source.set, shared](const TTo& value) { set(shared->convertBack(value)); };
    }
    result.subscribe = source.subscribe;
    return result;
}

}  // namespace Mvvm
