#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace Mvvm {

class Window;

/// What holds windows: its windows are the window objects directly under its root, in stacking order
/// (the last one is drawn on top). Showing a window brings it to the top. The current window is the
/// topmost window that is visible and not dismissed; with every window hidden there is none.
class WindowManager {
public:
    virtual ~WindowManager() = default;

    /// The transform the windows are placed under.
    virtual Engine::Transform* GetWindowRoot() const = 0;

    /// The windows, bottom first.
    std::vector<Window*> Windows() const;
    int Count() const { return static_cast<int>(Windows().size()); }
    bool Contains(const Window& window) const;
    Window* Current() const;

    /// The first window (bottom first) that is a T, or null.
    template <class T>
    T* Find() const {
        for (Window* w : Windows()) {
            if (auto* t = dynamic_cast<T*>(w))
                return t;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> FindAll() const {
        std::vector<T*> found;
        for (Window* w : Windows()) {
            if (auto* t = dynamic_cast<T*>(w))
                found.push_back(t);
        }
        return found;
    }

    /// Places the window under this manager (keeping its local layout), on top of the others.
    void Add(Window& window);
    /// Moves one of this manager's windows to the top.
    void BringToFront(Window& window);

    /// The window manager that holds an object: a component of the object's parent that is one.
    static WindowManager* Of(const Engine::GameObject& object);
};

}  // namespace Mvvm
