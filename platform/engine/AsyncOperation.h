#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Routine.h"

namespace Engine {

/// Progress of an engine operation that completes over later frames (scene loads and unloads). A scene load
/// stops at 0.9 until activation is allowed; completion is 1. Awaitable from a routine.
class AsyncOperation : public std::enable_shared_from_this<AsyncOperation> {
public:
    float Progress() const { return progress_; }
    bool IsDone() const { return done_; }
    bool AllowSceneActivation() const { return allowSceneActivation_; }
    void SetAllowSceneActivation(bool allow) { allowSceneActivation_ = allow; }
    /// Failure text when the operation failed (the operation is then done).
    const std::string& Error() const { return error_; }
    bool Failed() const { return !error_.empty(); }

    /// Runs the callback when the operation completes (at once when it already has).
    void OnCompleted(std::function<void(AsyncOperation&)> callback);

    WaitUntil operator co_await() {
        auto self = shared_from_this();
        return WaitUntil([self] { return self->IsDone(); });
    }

    // Driven by the engine.
    void SetProgress(float p) { progress_ = p; }
    void Complete(std::string error = {});

private:
    float progress_ = 0.0f;
    bool done_ = false;
    bool allowSceneActivation_ = true;
    std::string error_;
    std::vector<std::function<void(AsyncOperation&)>> callbacks_;
};

}  // namespace Engine
