#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace Widgets {

/// A widget's event: listeners added in code are called in the order they were added. Invoking works on a
/// snapshot, so a listener added during an invoke is first called by the next one, and a listener removed
/// during an invoke is not called again. Main thread only.
template <class... Args>
class UIEvent {
public:
    using Listener = std::function<void(Args...)>;

    UIEvent() : state_(std::make_shared<State>()) {}
    UIEvent(const UIEvent&) = delete;
    UIEvent& operator=(const UIEvent&) = delete;

    /// Returns an id for RemoveListener.
    int AddListener(Listener listener) {
        int id = state_->nextId++;
        state_->slots.push_back(std::make_shared<Slot>(Slot{id, std::move(listener), true}));
        return id;
    }

    void RemoveListener(int id) {
        auto& slots = state_->slots;
        for (auto& slot : slots) {
            if (slot->id == id)
                slot->active = false;
        }
        std::erase_if(slots, [id](const std::shared_ptr<Slot>& s) { return s->id == id; });
    }

    void RemoveAllListeners() {
        for (auto& slot : state_->slots)
            slot->active = false;
        state_->slots.clear();
    }

    void Invoke(Args... args) const {
        // The copies keep the state and the running listener alive if a listener destroys the widget.
        std::shared_ptr<State> state = state_;
        std::vector<std::shared_ptr<Slot>> snapshot = state->slots;
        for (const auto& slot : snapshot) {
            if (slot->active && slot->listener)
                slot->listener(args...);
        }
    }

    std::size_t ListenerCount() const { return state_->slots.size(); }

private:
    struct Slot {
        int id;
        Listener listener;
        bool active;
    };
    struct State {
        std::vector<std::shared_ptr<Slot>> slots;
        int nextId = 1;
    };
    std::shared_ptr<State> state_;
};

}  // namespace Widgets
