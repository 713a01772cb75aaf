#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Routine.h"
#include "platform/mvvm/ProgressResult.h"

namespace Mvvm {

namespace Detail {

/// Cancels a result that is still pending when it is destroyed: it lives in the frame of the routine that
/// runs a task's work, so a routine that dies with its host still completes its task.
template <class T>
class CancelPending {
public:
    explicit CancelPending(std::shared_ptr<AsyncState<T>> state) : state_(std::move(state)) {}
    CancelPending(CancelPending&& other) noexcept : state_(std::move(other.state_)) {}
    CancelPending& operator=(CancelPending&&) = delete;
    ~CancelPending() {
        if (state_ && !state_->done)
            state_->Complete(std::nullopt, MakeCancelledError(), true);
    }

private:
    std::shared_ptr<AsyncState<T>> state_;
};

template <class TProgress, class T>
Engine::Routine RunProgressTask(std::function<Engine::Routine(ProgressResult<TProgress, T>)> work,
                                ProgressResult<TProgress, T> promise,
                                [[maybe_unused]] CancelPending<T> guard) {
    bool failed = false;
    try {
        co_await Engine::Inline(work(promise));
    } catch (...) {
        failed = true;
        promise.SetException(std::current_exception());
    }
    // Work that ends without completing its promise completes it with no value.
    if (!failed && !promise.IsDone()) {
        if constexpr (std::is_void_v<T>) {
            promise.SetResult();
        } else if constexpr (std::is_default_constructible_v<T>) {
            promise.SetResult(T{});
        } else {
            promise.SetException(std::logic_error("The task ended without a result"));
        }
    }
}

}  // namespace Detail

/// A progress result whose work is a routine: `Start` runs the pre-execute callbacks, then starts the work
/// on a host component with the task's own result as its promise (the first step runs inside `Start`).
/// The work reports progress and completes or fails the promise; when it ends without completing it, the
/// task completes with no value (a value-initialised T); an exception leaving it fails the task; a work
/// routine that dies with its host cancels the task. On completion the post-execute callbacks (success) or
/// the error callbacks (failure, cancellation included) run, then the finish callbacks. Register the
/// callbacks before `Start`; those of a phase already passed run at once, except pre-execute ones.
template <class TProgress, class T = void>
class ProgressTask : public ProgressResult<TProgress, T> {
public:
    using Promise = ProgressResult<TProgress, T>;
    using Work = std::function<Engine::Routine(Promise promise)>;
    using PostExecuteCallback = std::conditional_t<std::is_void_v<T>, std::function<void()>,
                                                   std::function<void(const Detail::ResultValue<T>& result)>>;
    using ErrorCallback = std::function<void(const std::exception_ptr& error)>;

    ProgressTask() = default;
    explicit ProgressTask(Work work, bool cancellable = false)
        : Promise(Promise::Create(cancellable)), task_(std::make_shared<TaskState>()) {
        task_->work = std::move(work);
        this->OnCompleted([task = task_](const AsyncResult<T>& result) { Finish(*task, result); });
    }

    const ProgressTask& OnPreExecute(std::function<void()> callback) const {
        if (callback && !task_->started)
            task_->preExecute.push_back(std::move(callback));
        return *this;
    }

    const ProgressTask& OnProgressUpdate(typename Promise::ProgressCallback callback) const {
        this->OnProgress(std::move(callback));
        return *this;
    }

    const ProgressTask& OnPostExecute(PostExecuteCallback callback) const {
        if (!callback)
            return *this;
        if (!this->IsDone()) {
            task_->postExecute.push_back(std::move(callback));
        } else if (!this->Exception()) {
            CallPostExecute(callback, *this);
        }
        return *this;
    }

    const ProgressTask& OnError(ErrorCallback callback) const {
        if (!callback)
            return *this;
        if (!this->IsDone()) {
            task_->error.push_back(std::move(callback));
        } else if (this->Exception()) {
            Detail::CallSafely([&] { callback(this->Exception()); });
        }
        return *this;
    }

    const ProgressTask& OnFinish(std::function<void()> callback) const {
        if (!callback)
            return *this;
        if (!this->IsDone()) {
            task_->finish.push_back(std::move(callback));
        } else {
            Detail::CallSafely(callback);
        }
        return *this;
    }

    /// Starts the work on `host`; false when the task was started before or is already done.
    bool Start(Engine::Component& host) const {
        if (task_->started || this->IsDone())
            return false;
        task_->started = true;
        auto preExecute = std::exchange(task_->preExecute, {});
        for (auto& callback : preExecute)
            Detail::CallSafely(callback);
        Promise promise = *this;
        host.StartCoroutine(Detail::RunProgressTask<TProgress, T>(std::move(task_->work), promise,
                                                                  Detail::CancelPending<T>(this->state_)));
        return true;
    }

    bool IsStarted() const { return task_->started; }

private:
    struct TaskState {
        Work work;
        bool started = false;
        std::vector<std::function<void()>> preExecute;
        std::vector<PostExecuteCallback> postExecute;
        std::vector<ErrorCallback> error;
        std::vector<std::function<void()>> finish;
    };

    static void CallPostExecute(const PostExecuteCallback& callback, const AsyncResult<T>& result) {
        if constexpr (std::is_void_v<T>) {
            Detail::CallSafely(callback);
        } else {
            Detail::CallSafely([&] { callback(result.Result()); });
        }
    }

    static void Finish(TaskState& task, const AsyncResult<T>& result) {
        auto postExecute = std::exchange(task.postExecute, {});
        auto error = std::exchange(task.error, {});
        auto finish = std::exchange(task.finish, {});
        if (result.Exception()) {
            for (auto& callback : error)
                Detail::CallSafely([&] { callback(result.Exception()); });
        } else {
            for (auto& callback : postExecute)
                CallPostExecute(callback, result);
        }
        for (auto& callback : finish)
            Detail::CallSafely(callback);
    }

    std::shared_ptr<TaskState> task_;
};

}  // namespace Mvvm
