#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace Storage {

/// A growable list of 32-bit integers kept the way the platform list that progress files store is kept: a
/// backing array whose length is the capacity (entries past the count are 0), the count, and a modification
/// counter bumped by every add and clear. Growth doubles the capacity (4 when it was 0).
class Int32List {
public:
    Int32List() = default;
    /// Empty, with room for `capacity` entries (negative counts as 0).
    explicit Int32List(int capacity);
    /// As stored: the backing array, the count (0..array length) and the counter.
    Int32List(std::vector<std::int32_t> backingArray, std::int32_t count, std::int32_t version);

    int Count() const { return count_; }
    int Capacity() const { return static_cast<int>(items_.size()); }
    std::int32_t Version() const { return version_; }
    std::int32_t operator[](int index) const { return items_[static_cast<std::size_t>(index)]; }

    /// The entries, in order.
    std::span<const std::int32_t> Entries() const {
        return {items_.data(), static_cast<std::size_t>(count_)};
    }
    /// The whole backing array, as stored.
    std::span<const std::int32_t> BackingArray() const { return items_; }

    void Add(std::int32_t value);
    /// Zeroes the entries, sets the count to 0 and bumps the counter (also when already empty).
    void Clear();
    /// Drops every entry equal to an earlier one, keeping the order and the capacity (entries past the count
    /// are 0); bumps the counter when any went. Returns how many went.
    int RemoveRepeats();

private:
    std::vector<std::int32_t> items_;
    int count_ = 0;
    std::int32_t version_ = 0;
};

}  // namespace Storage
