#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <unordered_map>
#include <utility>

/// A cache of at most `capacity` entries that, when full, evicts the entry used least recently to make
/// room; setting and looking up an entry both count as a use. `CallbackRemove`, when set, is told of each
/// entry evicted (not of those `Clear` drops).
template <class TKey, class TValue>
class LeastRecentlyUsedCache {
public:
    using DelegateRemove = std::function<void(const TKey& ket, const TValue& value)>;

    /// Throws std::out_of_range for a capacity of 0 or less.
    explicit LeastRecentlyUsedCache(std::int32_t capacity) : capacity(capacity) {
        if (capacity <= 0)
            throw std::out_of_range("capacity: Capacity should be greater than zero");
    }
    LeastRecentlyUsedCache(const LeastRecentlyUsedCache&) = delete;
    LeastRecentlyUsedCache& operator=(const LeastRecentlyUsedCache&) = delete;

    std::int32_t Count() const { return static_cast<std::int32_t>(entries.size()); }

    void Clear() {
        entries.clear();
        head = nullptr;
        tail = nullptr;
    }

    /// Sets the entry's value and makes it the most recent, evicting the least recent entry first when the
    /// key is new and the cache is full.
    void Set(const TKey& key, TValue value) {
        auto found = entries.find(key);
        Node* node = nullptr;
        if (found != entries.end()) {
            node = found->second.get();
        } else {
            if (Count() == capacity)
                EvictTail();
            auto made = std::make_unique<Node>();
            made->Key = key;
            node = made.get();
            entries.emplace(key, std::move(made));
        }
        node->Value = std::move(value);
        MoveToHead(node);
        if (!tail)
            tail = node;
    }

    /// The entry's value, made the most recent; false (and `value` reset) when the key is not cached.
    bool TryGetValue(const TKey& key, TValue& value) {
        value = TValue{};
        auto found = entries.find(key);
        if (found == entries.end())
            return false;
        MoveToHead(found->second.get());
        value = found->second->Value;
        return true;
    }

    DelegateRemove CallbackRemove;

private:
    /// `Next` points from the most recent entry toward the least recent.
    struct Node {
        Node* Next = nullptr;
        Node* Previous = nullptr;
        TKey Key{};
        TValue Value{};
    };

    void MoveToHead(Node* entry) {
        if (!entry || entry == head)
            return;
        if (entry->Previous)
            entry->Previous->Next = entry->Next;
        if (entry->Next)
            entry->Next->Previous = entry->Previous;
        if (entry == tail)
            tail = entry->Previous;
        entry->Previous = nullptr;
        entry->Next = head;
        if (head)
            head->Previous = entry;
        head = entry;
    }

    /// Unlinks and frees the least recent entry; with a single entry the list is left empty at both ends.
    void EvictTail() {
        Node* evicted = tail;
        if (CallbackRemove)
            CallbackRemove(evicted->Key, evicted->Value);
        tail = evicted->Previous;
        if (tail) {
            tail->Next = nullptr;
        } else {
            head = nullptr;
        }
        entries.erase(entries.find(evicted->Key));  // by position: the key lives in the node it frees
    }

    std::unordered_map<TKey, std::unique_ptr<Node>> entries;
    std::int32_t capacity;
    Node* head = nullptr;
    Node* tail = nullptr;
};
