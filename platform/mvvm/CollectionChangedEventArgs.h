#pragma once

#include <cstddef>

namespace Mvvm {

enum class CollectionChangedAction { Add, Remove, Replace, Reset };

/// What changed in an observable list. The item pointers are valid during the notification only.
template <class T>
struct CollectionChangedEventArgs {
    CollectionChangedAction action;
    /// Position of the added, removed or replaced item; 0 for Reset.
    std::size_t index = 0;
    /// The removed or replaced item (Remove, Replace), else null.
    const T* oldItem = nullptr;
    /// The added or new item (Add, Replace), else null.
    const T* newItem = nullptr;
};

}  // namespace Mvvm
