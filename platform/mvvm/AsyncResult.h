#pragma once

#include <atomic>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "platform/engine/Routine.h"

namespace Mvvm {

template <class T>
class AsyncResult;

namespace Detail {

template <class T>
using ResultValue = std::conditional_t<std::is_void_v<T>, std::monostate, T>;

/// Runs the action at once on the main thread, or at the start of the next frame when called elsewhere.
void RunOnMainThread(std::function<void()> action);
void LogCallbackFailure(std::string_view what);
std::exception_ptr MakeCancelledError();
std::string DescribeError(const std::exception_ptr& error);

/// Calls a result callback; what escapes it is logged and goes no further, so one faulty callback stops
/// neither the others nor the producer that completed the result.
template <class F>
void CallSafely(F&& call) {
    try {
        call();
    } catch (const std::exception& e) {
        LogCallbackFailure(e.what());
    } catch (...) {
        LogCallbackFailure("unknown error");
    }
}

/// The shared state behind result handles. Changed on the main thread only.
template <class T>
class AsyncState : public std::enable_shared_from_this<AsyncState<T>> {
public:
    explicit AsyncState(bool canCancel) : cancellable(canCancel) {}
    virtual ~AsyncState() = default;

    /// The first completion wins; later ones are ignored.
    void Complete(std::optional<ResultValue<T>> result, std::exception_ptr error, bool wasCancelled);

    const bool cancellable;
    std::atomic<bool> cancellationRequested{false};
    bool done = false;
    bool cancelled = false;
    std::exception_ptr exception;
    std::optional<ResultValue<T>> value;
    std::vector<std::function<void(const AsyncResult<T>&)>> completed;

protected:
    virtual void OnCompleted() {}
};

}  // namespace Detail

/// Handle of an asynchronous result: done with a value (none for `AsyncResult<>`), failed with an exception,
/// or cancelled. Handles are cheap copies of one shared state; a default-made handle is empty.
///
/// The producer may complete it from any thread: on the main thread the change and the callbacks happen at
/// once, from another thread they happen at the start of the next frame, so the result reads as done exactly
/// when its callbacks have run. Everything else (reading, callbacks, awaiting) is for the main thread.
/// `co_await result` inside an engine routine goes on once the result is done (at once when it already is).
template <class T = void>
class AsyncResult {
public:
    using CompletedCallback = std::function<void(const AsyncResult& result)>;

    AsyncResult() = default;
    static AsyncResult Create(bool cancellable = false) {
        return AsyncResult(std::make_shared<Detail::AsyncState<T>>(cancellable));
    }

    explicit operator bool() const { return static_cast<bool>(state_); }
    bool operator==(const AsyncResult& other) const { return state_ == other.state_; }

    bool IsDone() const { return state_->done; }
    bool IsCancelled() const { return state_->cancelled; }
    bool IsCancellable() const { return state_->cancellable; }
    /// The failure (cancellation included), or null.
    const std::exception_ptr& Exception() const { return state_->exception; }
    /// The failure's message, or empty when there is none.
    std::string ErrorMessage() const { return Detail::DescribeError(state_->exception); }
    /// A copy of the failure when it is an E (or derived from E).
    template <class E>
    std::optional<E> ExceptionAs() const {
        if (!state_->exception)
            return std::nullopt;
        try {
            std::rethrow_exception(state_->exception);
        } catch (const E& e) {
            return e;
        } catch (...) {
        }
        return std::nullopt;
    }

    /// The value; rethrows the failure of a failed result and throws std::logic_error before it is done.
    template <class U = T>
    requires(!std::is_void_v<U>) const U& Result() const {
        if (state_->exception)
            std::rethrow_exception(state_->exception);
        if (!state_->value)
            throw std::logic_error("The asynchronous result is not done yet");
        return *state_->value;
    }

    /// Asks the producer to cancel; false when the result is not cancellable or already done.
    bool Cancel() const {
        if (!state_->cancellable || state_->done)
            return false;
        state_->cancellationRequested = true;
        return true;
    }

    /// Runs the callback once the result is done (at once when it already is), in registration order.
    void OnCompleted(CompletedCallback callback) const {
        if (!callback)
            return;
        if (state_->done) {
            Detail::CallSafely([&] { callback(*this); });
            return;
        }
        state_->completed.push_back(std::move(callback));
    }

    Engine::WaitUntil operator co_await() const {
        auto state = state_;
        return Engine::WaitUntil([state] { return !state || state->done; });
    }

    // Producer side; any thread.

    void SetResult() const requires std::is_void_v<T> {
        Detail::RunOnMainThread([state = state_] { state->Complete(std::monostate{}, nullptr, false); });
    }

    template <class U = T>
    requires(!std::is_void_v<U>) void SetResult(std::type_identity_t<U> value) const {
        // Boxed so that move-only values can travel through the main-thread queue.
        auto box = std::make_shared<U>(std::move(value));
        Detail::RunOnMainThread([state = state_, box] { state->Complete(std::move(*box), nullptr, false); });
    }

    void SetException(std::exception_ptr error) const {
        if (!error)
            error = std::make_exception_ptr(std::runtime_error("unknown error"));
        Detail::RunOnMainThread([state = state_, error] { state->Complete(std::nullopt, error, false); });
    }

    template <class E>
    requires(!std::is_same_v<std::decay_t<E>, std::exception_ptr>) void SetException(E error) const {
        SetException(std::make_exception_ptr(std::move(error)));
    }

    /// Completes the result as cancelled (the producer's answer to a cancellation request).
    void SetCancelled() const {
        Detail::RunOnMainThread(
            [state = state_] { state->Complete(std::nullopt, Detail::MakeCancelledError(), true); });
    }

    bool IsCancellationRequested() const { return state_->cancellationRequested.load(); }

protected:
    explicit AsyncResult(std::shared_ptr<Detail::AsyncState<T>> state) : state_(std::move(state)) {}

    std::shared_ptr<Detail::AsyncState<T>> state_;

    friend class Detail::AsyncState<T>;
};

namespace Detail {

template <class T>
void AsyncState<T>::Complete(std::optional<ResultValue<T>> result, std::exception_ptr error,
                             bool wasCancelled) {
    if (done)
        return;
    value = std::move(result);
    exception = std::move(error);
    cancelled = wasCancelled;
    done = true;
    auto callbacks = std::move(completed);
    completed.clear();
    OnCompleted();
    AsyncResult<T> handle(this->shared_from_this());
    for (auto& callback : callbacks)
        CallSafely([&] { callback(handle); });
}

}  // namespace Detail

}  // namespace Mvvm
