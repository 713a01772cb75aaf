#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/mvvm/views/WindowState.h"

namespace Mvvm {

class Window;

/// What a transition does to its window.
enum class TransitionKind { Show, Hide, Dismiss };

/// Handle of one show, hide or dismiss of a window. A window runs its transitions one after another, in
/// the order they were asked for; a transition without animation finishes inside the call that started it
/// (or that finished the one before it), an animated one in the frame its animation ends. A transition is
/// cancelled when its window is destroyed first, or when its window was dismissed before it could run.
/// Either way it ends: awaiting it in a routine never hangs. Main thread only.
class Transition {
public:
    using StateCallback = std::function<void(Window& window, WindowState state)>;

    Transition() = default;
    explicit operator bool() const { return static_cast<bool>(state_); }

    TransitionKind Kind() const;
    bool IsDone() const;
    /// Done without having run to its end.
    bool IsCancelled() const;
    Window* GetWindow() const;
    /// The window states the transition has passed so far, in order.
    const std::vector<WindowState>& PassedStates() const;

    /// Calls back with each window state the transition passes; the states it has already passed are
    /// reported at once, so a callback registered late misses nothing.
    const Transition& OnStateChanged(StateCallback callback) const;
    /// Calls back once the transition is done or cancelled (at once when it already is).
    const Transition& OnFinish(std::function<void()> callback) const;

    /// Awaiting a transition goes on once it is done or cancelled (at once when it already is).
    Engine::WaitUntil operator co_await() const;

    // Driven by the window.
    struct State;
    static Transition Make(TransitionKind kind, Window& window, bool ignoreAnimation);
    const std::shared_ptr<State>& GetState() const { return state_; }

private:
    explicit Transition(std::shared_ptr<State> state) : state_(std::move(state)) {}
    std::shared_ptr<State> state_;
};

struct Transition::State {
    TransitionKind kind = TransitionKind::Show;
    Engine::Ref<Window> window;
    bool ignoreAnimation = false;
    bool started = false;
    bool done = false;
    bool cancelled = false;
    std::vector<WindowState> passed;
    std::vector<StateCallback> stateCallbacks;
    std::vector<std::function<void()>> finishCallbacks;

    /// Records a state of the window and tells the callbacks.
    void Pass(Window& w, WindowState s);
    /// Marks the transition done; the finish callbacks run now or, from a window's teardown, next frame.
    void Finish(bool wasCancelled, bool deferCallbacks = false);
};

}  // namespace Mvvm
