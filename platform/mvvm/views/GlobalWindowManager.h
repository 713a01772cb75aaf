#pragma once

#include "platform/engine/Component.h"
#include "platform/mvvm/views/WindowManager.h"

namespace Mvvm {

/// The scene's window manager: a component whose object holds the window containers (and any window
/// created outside a container). Windows find it as their default manager.
class GlobalWindowManager : public Engine::Component, public WindowManager {
public:
    Engine::Transform* GetWindowRoot() const override { return GetTransform(); }

    /// The first active global window manager of the loaded scenes, or null.
    static GlobalWindowManager* Find();
};

}  // namespace Mvvm
