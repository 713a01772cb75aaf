#pragma once

#include <concepts>
#include <cstddef>
#include <functional>
#include <stdexcept>
#include <utility>
#include <vector>

#include "platform/mvvm/CollectionChangedEventArgs.h"
#include "platform/mvvm/Event.h"
#include "platform/mvvm/Subscription.h"

namespace Mvvm {

/// A list that raises collection-changed after every change: Add (also for Insert), Remove, Replace and Reset
/// (Clear). Changes that change nothing (clearing an empty list, replacing an item by an equal one) raise
/// nothing. Items are read-only from outside, so every change goes through a notifying operation. An index
/// out of range throws std::out_of_range. Main thread only.
template <class T>
class ObservableList {
public:
    using Args = CollectionChangedEventArgs<T>;
    using CollectionChangedHandler = std::function<void(const Args& change)>;
    using const_iterator = typename std::vector<T>::const_iterator;

    ObservableList() = default;
    ObservableList(const ObservableList&) = delete;
    ObservableList& operator=(const ObservableList&) = delete;

    std::size_t Count() const { return items_.size(); }
    const T& operator[](std::size_t index) const { return items_.at(index); }
    const_iterator begin() const { return items_.begin(); }
    const_iterator end() const { return items_.end(); }

    void Add(T item) { Insert(items_.size(), std::move(item)); }

    void Insert(std::size_t index, T item) {
        if (index > items_.size())
            throw std::out_of_range("ObservableList::Insert index out of range");
        items_.insert(items_.begin() + static_cast<std::ptrdiff_t>(index), std::move(item));
        T added = items_[index];
        collectionChanged_.Raise(Args{CollectionChangedAction::Add, index, nullptr, &added});
    }

    void RemoveAt(std::size_t index) {
        if (index >= items_.size())
            throw std::out_of_range("ObservableList::RemoveAt index out of range");
        T removed = std::move(items_[index]);
        items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(index));
        collectionChanged_.Raise(Args{CollectionChangedAction::Remove, index, &removed, nullptr});
    }

    /// Removes the first item equal to `item`; returns whether one was found.
    bool Remove(const T& item) requires std::equality_comparable<T> {
        for (std::size_t i = 0; i < items_.size(); ++i) {
            if (items_[i] == item) {
                RemoveAt(i);
                return true;
            }
        }
        return false;
    }

    /// Replaces the item at `index`.
    void Set(std::size_t index, T item) {
        if (index >= items_.size())
            throw std::out_of_range("ObservableList::Set index out of range");
        if constexpr (std::equality_comparable<T>) {
            if (items_[index] == item)
                return;
        }
        T old = std::exchange(items_[index], std::move(item));
        T current = items_[index];
        collectionChanged_.Raise(Args{CollectionChangedAction::Replace, index, &old, &current});
    }

    void Clear() {
        if (items_.empty())
            return;
        items_.clear();
        collectionChanged_.Raise(Args{CollectionChangedAction::Reset, 0, nullptr, nullptr});
    }

    Subscription SubscribeCollectionChanged(CollectionChangedHandler handler) {
        return collectionChanged_.Subscribe(std::move(handler));
    }

private:
    std::vector<T> items_;
    Event<const Args&> collectionChanged_;
};

}  // namespace Mvvm
