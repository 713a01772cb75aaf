#pragma once

#include <string>

#include "platform/mvvm/views/Window.h"
#include "platform/mvvm/views/WindowManager.h"

namespace Mvvm {

/// A window that is itself a window manager: a full-screen layer that stacks its own windows. Containers
/// created later under the same manager lie in front of the earlier ones.
class WindowContainer : public Window, public WindowManager {
public:
    /// Makes a container object named `name`, stretched over its parent, in front of the other windows of
    /// `parent`, and creates it (hidden).
    static WindowContainer* Create(WindowManager& parent, std::string name);
    /// The same under the scene's global window manager (NotFoundException without one).
    static WindowContainer* Create(std::string name);

    Engine::Transform* GetWindowRoot() const override { return GetTransform(); }
};

}  // namespace Mvvm
