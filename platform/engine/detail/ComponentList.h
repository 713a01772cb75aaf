#pragma once

#include <cstddef>
#include <vector>

namespace Engine {

class Component;

/// Components in the order they joined, for the frame's hook walks. A component leaves in constant time,
/// also in the middle of a walk: its entry is emptied, and the list closes up once no walk is under way.
/// Each listed component keeps its own slot number, -1 while it is not listed.
class ComponentList {
public:
    void Add(Component* component, int& slot);
    /// Takes out the component in that slot; nothing when the slot is -1.
    void Remove(int& slot);

    /// Calls `visit` for each component listed when the walk began that is still listed when its turn comes;
    /// those added meanwhile wait for the next walk. `visit` must not throw.
    template <class Visit>
    void ForEach(Visit&& visit) {
        ++walks_;
        const std::size_t end = entries_.size();
        for (std::size_t i = 0; i < end; ++i) {
            if (Component* c = entries_[i].component)
                visit(c);
        }
        if (--walks_ == 0)
            Compact();
    }

    /// The components listed now.
    std::size_t Count() const { return entries_.size() - holes_; }

private:
    struct Entry {
        Component* component;
        int* slot;
    };
    void Compact();

    std::vector<Entry> entries_;
    std::size_t holes_ = 0;
    int walks_ = 0;
};

}  // namespace Engine
