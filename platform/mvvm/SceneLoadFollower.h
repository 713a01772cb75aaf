#pragma once

#include <memory>
#include <string>

#include "platform/engine/AsyncOperation.h"
#include "platform/mvvm/SceneLoadingResult.h"

namespace Mvvm {

/// Reports an engine scene load on a scene-loading result, frame by frame: the result's activation switch
/// is passed on to the operation (now and whenever it changes), progress goes from `progressFrom` to 1,
/// the state turns `SceneActivationReady` while activation is held back, then `Completed` with the loaded
/// scene of that name, or `Failed` with the operation's error.
void FollowSceneLoad(std::shared_ptr<Engine::AsyncOperation> op, SceneLoadingResult result,
                     std::string sceneName, float progressFrom = 0.0f);

}  // namespace Mvvm
