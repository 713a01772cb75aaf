#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace Base {

/// Handlers called in the order they were added. Raising works on a snapshot: a handler added during a raise
/// is first called by the next one, and a handler removed during a raise (itself or another) is not called
/// again, not even later in the same raise. The list and the running handler stay alive until the raise
/// returns, even when a handler destroys the list's owner. Main thread only.
template <class... Args>
class HandlerList {
public:
    using Handler = std::function<void(Args...)>;

    HandlerList() : state_(std::make_shared<State>()) {}
    HandlerList(const HandlerList&) = delete;
    HandlerList& operator=(const HandlerList&) = delete;

    /// Returns the handler's id, for Remove; ids are not reused.
    int Add(Handler handler) {
        const int id = state_->nextId++;
        state_->slots.push_back(std::make_shared<Slot>(Slot{id, std::move(handler), true}));
        return id;
    }

    void Remove(int id) { RemoveFrom(*state_, id); }

    /// What removes handler `id` when called; it may outlive the list, and then does nothing.
    std::function<void()> Remover(int id) const {
        return [weak = std::weak_ptr<State>(state_), id] {
            if (auto state = weak.lock())
                RemoveFrom(*state, id);
        };
    }

    void Clear() {
        for (auto& slot : state_->slots)
            slot->active = false;
        state_->slots.clear();
    }

    void Raise(Args... args) const {
        std::shared_ptr<State> state = state_;
        std::vector<std::shared_ptr<Slot>> snapshot = state->slots;
        for (const auto& slot : snapshot) {
            if (slot->active && slot->handler)
                slot->handler(args...);
        }
    }

    std::size_t Count() const { return state_->slots.size(); }
    bool Empty() const { return state_->slots.empty(); }

private:
    struct Slot {
        int id;
        Handler handler;
        bool active;
    };
    struct State {
        std::vector<std::shared_ptr<Slot>> slots;
        int nextId = 1;
    };

    static void RemoveFrom(State& state, int id) {
        std::erase_if(state.slots, [id](const std::shared_ptr<Slot>& slot) {
            if (slot->id != id)
                return false;
            slot->active = false;
            return true;
        });
    }

    std::shared_ptr<State> state_;
};

}  // namespace Base
