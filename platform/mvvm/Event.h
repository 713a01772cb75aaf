#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "platform/mvvm/Subscription.h"

namespace Mvvm {

/// A list of handlers called in subscription order. Raising works on a snapshot: a handler subscribed during
/// a raise is first called by the next raise, and a handler unsubscribed during a raise (itself or another)
/// is not called again, not even later in the same raise. The running handler stays alive until it returns.
/// Main thread only.
template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    Event() : state_(std::make_shared<State>()) {}
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    Subscription Subscribe(Handler handler) {
        auto slot = std::make_shared<Slot>(Slot{std::move(handler), true});
        state_->slots.push_back(slot);
        std::weak_ptr<State> weakState = state_;
        std::weak_ptr<Slot> weakSlot = slot;
        return Subscription([weakState, weakSlot] {
            auto s = weakSlot.lock();
            if (!s)
                return;
            s->active = false;
            if (auto state = weakState.lock())
                std::erase(state->slots, s);
        });
    }

    void Raise(Args... args) const {
        // Both copies keep what a handler may drop (its slot, or the whole source) alive until the loop ends.
        std::shared_ptr<State> state = state_;
        std::vector<std::shared_ptr<Slot>> snapshot = state->slots;
        for (const auto& slot : snapshot) {
            if (slot->active && slot->handler)
                slot->handler(args...);
        }
    }

    std::size_t Count() const { return state_->slots.size(); }

private:
    struct Slot {
        Handler handler;
        bool active;
    };
    struct State {
        std::vector<std::shared_ptr<Slot>> slots;
    };
    std::shared_ptr<State> state_;
};

}  // namespace Mvvm
