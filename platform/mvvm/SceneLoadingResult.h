#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/engine/Ref.h"
#include "platform/engine/Scene.h"
#include "platform/mvvm/ProgressResult.h"

namespace Mvvm {

/// Where a scene load stands.
enum class LoadState { None = 0, AssetBundleLoaded = 1, SceneActivationReady = 2, Failed = 3, Completed = 4 };

/// The result of a scene load: progress from 0 to 1, load-state changes, a switch that holds the scene's
/// activation back, the loaded scene as its value and the failure as its exception; `co_await` waits until
/// it is done. Callbacks and the activation switch are for the main thread.
class SceneLoadingResult : public ProgressResult<float, Engine::Ref<Engine::Scene>> {
public:
    using StateChangedCallback = std::function<void(LoadState state)>;

    SceneLoadingResult() = default;
    static SceneLoadingResult Create();

    LoadState State() const { return extra_->state; }
    /// Runs the callback on every later state change.
    void OnStateChanged(StateChangedCallback callback) const;

    /// While false, the load stops when the scene is ready to activate (`SceneActivationReady`).
    bool AllowSceneActivation() const { return extra_->allowSceneActivation; }
    void SetAllowSceneActivation(bool allow) const;

    // Producer side.

    /// Changes the state (no call for an unchanged state).
    void SetState(LoadState state) const;
    /// Called whenever the activation switch changes, so the producer can pass it on at once.
    void OnAllowSceneActivationChanged(std::function<void(bool allow)> callback) const;

private:
    struct Extra {
        LoadState state = LoadState::None;
        bool allowSceneActivation = true;
        std::vector<StateChangedCallback> stateChanged;
        std::function<void(bool)> allowChanged;
    };
    explicit SceneLoadingResult(ProgressResult base);

    std::shared_ptr<Extra> extra_;
};

}  // namespace Mvvm
