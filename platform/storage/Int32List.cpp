/*
 * Keeps a growing list of integers together with the capacity and modification counter that are
 * stored with it. The backing vector's size is the capacity, so it changes only on growth, while
 * `count_` says how many leading entries are in use.
 */
#include "platform/storage/Int32List.h"

#include <algorithm>
#include <stdexcept>
#include <unordered_set>

namespace Storage {
namespace {

std::int32_t Bump(std::int32_t v) {
    // The counter wraps like the platform's unchecked arithmetic.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(v) + 1u);
}

}  // namespace

// All entries exist from the start as zeros; the count stays 0.
Int32List::Int32List(int capacity) : items_(static_cast<std::size_t>(std::max(capacity, 0)), 0) {}

Int32List::Int32List(std::vector<std::int32_t> backingArray, std::int32_t count, std::int32_t version)
    : items_(std::move(backingArray)), count_(count), version_(version) {
    if (count < 0 || static_cast<std::size_t>(count) > items_.size()) {
        throw std::invalid_argument("list count outside its backing array");
    }
}

void Int32List::Add(std::int32_t value) {
    if (static_cast<std::size_t>(count_) == items_.size()) {
        // From empty the capacity goes 4, 8, 16 and so on; the cap applies only near the top, and
        // a list already there throws before anything changes.
        std::size_t grown = items_.empty() ? 4 : items_.size() * 2;
        grown = std::min<std::size_t>(grown, 0x7FFFFFC7);  // the platform's largest array
        if (grown <= items_.size())
            throw std::length_error("list is full");
        items_.resize(grown, 0);
    }
    items_[static_cast<std::size_t>(count_++)] = value;
    version_ = Bump(version_);
}

void Int32List::Clear() {
    std::fill(items_.begin(), items_.begin() + count_, 0);
    count_ = 0;
    version_ = Bump(version_);
}

int Int32List::RemoveRepeats() {
    std::unordered_set<std::int32_t> seen;
    seen.reserve(static_cast<std::size_t>(count_));
    // Entries are compacted in place: `kept` never passes `i`, so no unread entry is overwritten.
    // From 5, 3, 5, 7, 3 the front becomes 5, 3, 7, the last two slots are zeroed, and 2 is
    // returned.
    int kept = 0;
    for (int i = 0; i < count_; ++i) {
        const std::int32_t value = items_[static_cast<std::size_t>(i)];
        if (seen.insert(value).second)
            items_[static_cast<std::size_t>(kept++)] = value;
    }
    const int removed = count_ - kept;
    if (removed == 0)
        return 0;
    std::fill(items_.begin() + kept, items_.begin() + count_, 0);
    count_ = kept;
    version_ = Bump(version_);
    return removed;
}

}  // namespace Storage
