#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "platform/mvvm/AsyncResult.h"

namespace Mvvm {

namespace Detail {

template <class TProgress, class T>
class ProgressState : public AsyncState<T> {
public:
    explicit ProgressState(bool canCancel) : AsyncState<T>(canCancel) {}

    /// Reports after completion are ignored.
    void Report(TProgress reported) {
        if (this->done)
            return;
        progress = std::move(reported);
        TProgress current = progress;
        auto callbacks = progressCallbacks;
        for (auto& callback : callbacks)
            CallSafely([&] { callback(current); });
    }

    TProgress progress{};
    std::vector<std::function<void(const TProgress&)>> progressCallbacks;

protected:
    void OnCompleted() override { progressCallbacks.clear(); }
};

}  // namespace Detail

/// An asynchronous result that also reports progress. The producer side (the "progress promise" a routine
/// is given) reports progress and completes or fails it; progress reports follow the same thread rules as
/// completion (at once on the main thread, else at the start of the next frame).
template <class TProgress, class T = void>
class ProgressResult : public AsyncResult<T> {
public:
    using ProgressCallback = std::function<void(const TProgress& progress)>;

    ProgressResult() = default;
    static ProgressResult Create(bool cancellable = false) {
        return ProgressResult(std::make_shared<Detail::ProgressState<TProgress, T>>(cancellable));
    }

    /// The last progress reported.
    const TProgress& Progress() const { return GetState().progress; }

    /// Runs the callback on every later progress report until the result is done.
    void OnProgress(ProgressCallback callback) const {
        if (!callback || this->IsDone())
            return;
        GetState().progressCallbacks.push_back(std::move(callback));
    }

    void UpdateProgress(TProgress progress) const {
        auto state = std::static_pointer_cast<Detail::ProgressState<TProgress, T>>(this->state_);
        Detail::RunOnMainThread([state, progress = std::move(progress)] { state->Report(progress); });
    }

protected:
    explicit ProgressResult(std::shared_ptr<Detail::ProgressState<TProgress, T>> state)
        : AsyncResult<T>(std::move(state)) {}

private:
    Detail::ProgressState<TProgress, T>& GetState() const {
        return static_cast<Detail::ProgressState<TProgress, T>&>(*this->state_);
    }
};

}  // namespace Mvvm
