#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <utility>

namespace Engine {

class RoutineTask;

/// A per-frame routine: a lazy, move-only C++20 coroutine the engine resumes once per frame or when what it
/// awaits completes. A function returning one is a factory; each call gives a fresh routine.
///
/// Inside a routine:
///   co_await NextFrame{};                  // resume next frame
///   co_await WaitForSeconds(s);            // scaled game time
///   co_await WaitForSecondsRealtime(s);    // real time, unaffected by the time scale
///   co_await WaitForEndOfFrame{};          // after this frame's rendering
///   co_await WaitUntil(pred);              // each frame until pred() is true (no wait when already true)
///   co_await Other();                      // nested (runs at once): caller resumes the frame after it ends
///   co_await Inline(Other());              // nested: caller goes on in the same step the nested one ends
/// An exception leaving a nested routine is rethrown in the routine awaiting it.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    enum class ResumeMode { NextFrame, Inline };

    struct promise_type {
        RoutineTask* task = nullptr;
        std::coroutine_handle<promise_type> continuation;
        ResumeMode continuationMode = ResumeMode::NextFrame;
        std::exception_ptr exception;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(Handle self) noexcept;
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { exception = std::current_exception(); }
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            Reset();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    ~Routine() { Reset(); }

    bool Valid() const { return static_cast<bool>(handle_); }
    bool Done() const { return !handle_ || handle_.done(); }

    /// Awaiting a routine nests it (see above).
    struct Awaiter {
        Handle child;
        ResumeMode mode;
        bool await_ready() const noexcept { return !child || child.done(); }
        std::coroutine_handle<> await_suspend(Handle parent) noexcept;
        void await_resume();
    };
    Awaiter operator co_await() && { return Awaiter{handle_, ResumeMode::NextFrame}; }

    Handle GetHandle() const { return handle_; }

private:
    explicit Routine(Handle handle) : handle_(handle) {}
    void Reset() {
        if (handle_) {
            handle_.destroy();
            handle_ = {};
        }
    }

    Handle handle_;
};

/// Wraps a nested routine so that the caller goes on in the very step in which the nested one ends.
struct Inline {
    explicit Inline(Routine r) : routine(std::move(r)) {}
    Routine::Awaiter operator co_await() && {
        return Routine::Awaiter{routine.GetHandle(), Routine::ResumeMode::Inline};
    }
    Routine routine;
};

/// What a suspended routine waits for.
enum class WaitKind { None, NextFrame, ScaledTime, RealTime, EndOfFrame, Until, Child };

namespace Detail {
/// Records the wait of the task that owns the suspending routine.
void SetWait(Routine::Handle suspending, WaitKind kind, double until, std::function<bool()> predicate);
}  // namespace Detail

struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) { Detail::SetWait(h, WaitKind::NextFrame, 0, {}); }
    void await_resume() const noexcept {}
};

struct WaitForEndOfFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) { Detail::SetWait(h, WaitKind::EndOfFrame, 0, {}); }
    void await_resume() const noexcept {}
};

/// Waits `seconds` of scaled game time; resumes at the first frame at or past the end time.
struct WaitForSeconds {
    explicit WaitForSeconds(double s) : seconds(s) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h);
    void await_resume() const noexcept {}
    double seconds;
};

/// Waits `seconds` of real time since start-up, whatever the time scale.
struct WaitForSecondsRealtime {
    explicit WaitForSecondsRealtime(double s) : seconds(s) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h);
    void await_resume() const noexcept {}
    double seconds;
};

/// Checks the predicate at once, then once per frame, and goes on when it is true.
struct WaitUntil {
    explicit WaitUntil(std::function<bool()> p) : predicate(std::move(p)) {}
    bool await_ready() const { return predicate(); }
    void await_suspend(Routine::Handle h) { Detail::SetWait(h, WaitKind::Until, 0, predicate); }
    void await_resume() const noexcept {}
    std::function<bool()> predicate;
};

/// Goes on once the predicate turns false.
inline WaitUntil WaitWhile(std::function<bool()> predicate) {
    return WaitUntil([p = std::move(predicate)] { return !p(); });
}

/// Handle of a started routine: tells whether it still runs, and can stop it.
class Coroutine {
public:
    Coroutine() = default;
    bool IsRunning() const;
    void Stop() const;
    /// Awaiting a started routine waits until it has ended: the awaiting routine resumes in the frame after
    /// the one in which it ended (at once when that was an earlier frame).
    WaitUntil operator co_await() const {
        auto state = state_;
        return WaitUntil([state] { return !state || state->EndedBeforeThisFrame(); });
    }

    struct State {
        bool finished = false;
        std::int64_t endFrame = 0;  ///< the frame it ended in
        RoutineTask* task = nullptr;
        bool EndedBeforeThisFrame() const;
    };
    explicit Coroutine(std::shared_ptr<State> state) : state_(std::move(state)) {}

private:
    std::shared_ptr<State> state_;
};

/// Starts a routine that belongs to no component, for platform services that need a per-frame step (the
/// HTTP client's poll). It runs until it ends, is stopped, or the engine resets; `label` names it in error
/// lines.
Coroutine StartServiceRoutine(Routine routine, std::string label);

}  // namespace Engine
