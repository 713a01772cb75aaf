/*
 * Implements a handle whose copies share one State. The window drives that state through Pass and
 * Finish, while callers observe it with callbacks or co_await. The accessors and callback
 * registration need a handle that holds a state; awaiting an empty one simply goes on.
 */
#include "platform/mvvm/views/Transition.h"

#include <utility>

#include "platform/mvvm/AsyncResult.h"
#include "platform/mvvm/Executors.h"
#include "platform/mvvm/views/Window.h"

namespace Mvvm {

Transition Transition::Make(TransitionKind kind, Window& window, bool ignoreAnimation) {
    auto state = std::make_shared<State>();
    state->kind = kind;
    state->window = &window;
    state->ignoreAnimation = ignoreAnimation;
    return Transition(std::move(state));
}

TransitionKind Transition::Kind() const {
    return state_->kind;
}
bool Transition::IsDone() const {
    return state_->done;
}
bool Transition::IsCancelled() const {
    return state_->cancelled;
}
Window* Transition::GetWindow() const {
    return state_->window.Get();
}
const std::vector<WindowState>& Transition::PassedStates() const {
    return state_->passed;
}

const Transition& Transition::OnStateChanged(StateCallback callback) const {
    if (!callback)
        return *this;
    if (Window* w = state_->window.Get()) {
        // Replays from a copy, because a callback may make the transition pass another state and
        // grow the original vector.
        auto passed = state_->passed;
        for (WindowState s : passed)
            Detail::CallSafely([&] { callback(*w, s); });
    }
    // Checked after the replay, since a replayed callback may itself have finished the transition.
    if (!state_->done)
        state_->stateCallbacks.push_back(std::move(callback));
    return *this;
}

const Transition& Transition::OnFinish(std::function<void()> callback) const {
    if (!callback)
        return *this;
    if (state_->done) {
        Detail::CallSafely(callback);
    } else {
        state_->finishCallbacks.push_back(std::move(callback));
    }
    return *this;
}

Engine::WaitUntil Transition::operator co_await() const {
    // The wait holds its own share of the state, so it does not depend on this handle staying
    // alive.
    auto state = state_;
    return Engine::WaitUntil([state] { return !state || state->done; });
}

void Transition::State::Pass(Window& w, WindowState s) {
    // Recorded before the callbacks run, so one registered from inside them gets this state by
    // replay; the copied list below will not call it a second time.
    passed.push_back(s);
    auto callbacks = stateCallbacks;
    for (auto& callback : callbacks)
        Detail::CallSafely([&] { callback(w, s); });
}

void Transition::State::Finish(bool wasCancelled, bool deferCallbacks) {
    // The first call decides the outcome: a cancel that comes after a normal finish does not
    // change the cancelled flag.
    if (done)
        return;
    done = true;
    cancelled = wasCancelled;
    stateCallbacks.clear();
    // Taken out of the state so that each runs once. As done is already set, OnFinish called from
    // one of them runs its callback directly.
    auto callbacks = std::exchange(finishCallbacks, {});
    if (deferCallbacks) {
        if (!callbacks.empty()) {
            Executors::RunNextFrame([callbacks] {
                for (auto& callback : callbacks)
                    Detail::CallSafely(callback);
            });
        }
        return;
    }
    for (auto& callback : callbacks)
        Detail::CallSafely(callback);
}

}  // namespace Mvvm
