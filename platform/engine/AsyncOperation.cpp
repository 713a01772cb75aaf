/*
 * Runs completion callbacks once, either at completion or at once for latecomers.
 */
#include "platform/engine/AsyncOperation.h"

namespace Engine {

void AsyncOperation::OnCompleted(std::function<void(AsyncOperation&)> callback) {
    if (done_) {
        callback(*this);
    } else {
        callbacks_.push_back(std::move(callback));
    }
}

void AsyncOperation::Complete(std::string error) {
    if (done_)
        return;
    error_ = std::move(error);
    progress_ = 1.0f;
    done_ = true;
    // The list is emptied and done_ set before the calls, so a callback that registers another
    // runs it immediately and leaves this loop's vector untouched.
    auto callbacks = std::move(callbacks_);
    for (auto& callback : callbacks)
        callback(*this);
}

}  // namespace Engine
