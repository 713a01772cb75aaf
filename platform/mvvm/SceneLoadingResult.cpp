/*
 * Adds a load state and an activation switch to a progress result. Both live in a shared `Extra`,
 * so copies of a result see the same values and callbacks, which is why const methods can change
 * them.
 */
#include "platform/mvvm/SceneLoadingResult.h"

#include <utility>

namespace Mvvm {

SceneLoadingResult::SceneLoadingResult(ProgressResult base)
    : ProgressResult(std::move(base)), extra_(std::make_shared<Extra>()) {}

SceneLoadingResult SceneLoadingResult::Create() {
    return SceneLoadingResult(ProgressResult::Create());
}

void SceneLoadingResult::OnStateChanged(StateChangedCallback callback) const {
    if (callback)
        extra_->stateChanged.push_back(std::move(callback));
}

void SceneLoadingResult::SetAllowSceneActivation(bool allow) const {
    if (extra_->allowSceneActivation == allow)
        return;
    extra_->allowSceneActivation = allow;
    if (extra_->allowChanged)
        extra_->allowChanged(allow);
}

void SceneLoadingResult::SetState(LoadState state) const {
    if (extra_->state == state)
        return;
    extra_->state = state;
    // Iterates over a copy, since a callback may register another one and reallocate the vector.
    auto callbacks = extra_->stateChanged;
    for (auto& callback : callbacks)
        Detail::CallSafely([&] { callback(state); });
}

void SceneLoadingResult::OnAllowSceneActivationChanged(std::function<void(bool allow)> callback) const {
    // One slot only: a later registration replaces the earlier one.
    extra_->allowChanged = std::move(callback);
}

}  // namespace Mvvm
