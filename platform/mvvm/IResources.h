#pragma once

#include <string_view>

#include "platform/engine/SceneManager.h"
#include "platform/mvvm/SceneLoadingResult.h"

namespace Mvvm {

/// A resource service: where a screen loads scenes (and, per service, assets) from.
class IResources {
public:
    virtual ~IResources() = default;

    /// Starts loading a scene by path; the result reports progress and states and holds activation back
    /// while its switch is off.
    virtual SceneLoadingResult LoadSceneAsync(std::string_view path, Engine::LoadSceneMode mode) = 0;
};

}  // namespace Mvvm
