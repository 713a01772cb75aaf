#pragma once

#include <cstddef>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Base {

/// A map that enumerates its entries in insertion order. Lookups are constant time; removal keeps the order
/// of the remaining entries.
template <class K, class V, class Hash = std::hash<K>>
class OrderedMap {
public:
    using Entry = std::pair<K, V>;
    using iterator = typename std::vector<Entry>::iterator;
    using const_iterator = typename std::vector<Entry>::const_iterator;

    /// Adds the entry unless the key is present; returns true when it was added.
    bool Add(const K& key, V value) {
        if (index_.count(key) != 0) {
            return false;
        }
        index_.emplace(key, entries_.size());
        entries_.emplace_back(key, std::move(value));
        return true;
    }

    /// Sets the value of a key, adding it at the end when absent.
    void Set(const K& key, V value) {
        if (V* existing = Find(key)) {
            *existing = std::move(value);
        } else {
            Add(key, std::move(value));
        }
    }

    V* Find(const K& key) {
        auto it = index_.find(key);
        return it == index_.end() ? nullptr : &entries_[it->second].second;
    }
    const V* Find(const K& key) const {
        auto it = index_.find(key);
        return it == index_.end() ? nullptr : &entries_[it->second].second;
    }

    bool Contains(const K& key) const { return index_.count(key) != 0; }

    /// The value of a key, added with a default value at the end when absent.
    V& operator[](const K& key) {
        if (V* existing = Find(key)) {
            return *existing;
        }
        Add(key, V{});
        return entries_.back().second;
    }

    bool Remove(const K& key) {
        auto it = index_.find(key);
        if (it == index_.end()) {
            return false;
        }
        std::size_t at = it->second;
        index_.erase(it);
        entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(at));
        for (std::size_t i = at; i < entries_.size(); ++i) {
            index_[entries_[i].first] = i;
        }
        return true;
    }

    void Clear() {
        entries_.clear();
        index_.clear();
    }

    std::size_t Count() const { return entries_.size(); }
    bool Empty() const { return entries_.empty(); }

    /// Entry by insertion position.
    Entry& At(std::size_t i) { return entries_[i]; }
    const Entry& At(std::size_t i) const { return entries_[i]; }

    iterator begin() { return entries_.begin(); }
    iterator end() { return entries_.end(); }
    const_iterator begin() const { return entries_.begin(); }
    const_iterator end() const { return entries_.end(); }

private:
    std::vector<Entry> entries_;
    std::unordered_map<K, std::size_t, Hash> index_;
};

}  // namespace Base
