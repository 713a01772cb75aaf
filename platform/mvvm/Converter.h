#pragma once

#include <functional>

namespace Mvvm {

/// Turns a view-model value into what a widget shows, and (for two-way bindings) back.
template <class TFrom, class TTo>
struct Converter {
    std::function<TTo(const TFrom&)> convert;
    /// Empty for a converter that only goes one way.
    std::function<TFrom(const TTo&)> convertBack;
};

}  // namespace Mvvm
