/*
 * Keeps the entries and the slot numbers held by the components in step: joining appends, leaving
 * empties the entry, and compaction closes the holes in order.
 */
#include "platform/engine/detail/ComponentList.h"

namespace Engine {

void ComponentList::Add(Component* component, int& slot) {
    if (slot >= 0)
        return;
    // Left-over holes are closed before the list grows past twice what it holds.
    if (walks_ == 0 && holes_ > entries_.size() / 2)
        Compact();
    slot = static_cast<int>(entries_.size());
    entries_.push_back({component, &slot});
}

void ComponentList::Remove(int& slot) {
    if (slot < 0)
        return;
    entries_[static_cast<std::size_t>(slot)] = {nullptr, nullptr};
    ++holes_;
    slot = -1;
}

void ComponentList::Compact() {
    if (holes_ == 0)
        return;
    std::size_t kept = 0;
    // With entries A, empty, C, C moves from 2 to 1 and its slot becomes 1.
    for (const Entry& e : entries_) {
        if (!e.component)
            continue;
        *e.slot = static_cast<int>(kept);
        entries_[kept++] = e;
    }
    entries_.resize(kept);
    holes_ = 0;
}

}  // namespace Engine
