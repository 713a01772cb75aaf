#pragma once

#include <functional>
#include <string_view>
#include <type_traits>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/mvvm/ProgressResult.h"
#include "platform/mvvm/views/Window.h"
#include "platform/mvvm/views/WindowManager.h"

namespace Mvvm {

/// The service that loads views and windows from templates by name. Each load gives a fresh copy whose
/// root carries the requested component; a window also joins a window manager (the given one, else the
/// locator's default one). Synchronous loads return null when there is no such template or component;
/// asynchronous ones fail their result with a NotFoundException. Main thread only.
class IUIViewLocator {
public:
    virtual ~IUIViewLocator() = default;

    /// The manager windows join when the caller names none.
    virtual WindowManager* GetDefaultWindowManager() = 0;

    template <class T>
    T* LoadView(std::string_view name) {
        return static_cast<T*>(LoadViewComponent(name, Match<T>()));
    }

    template <class T>
    T* LoadWindow(std::string_view name) {
        return LoadWindow<T>(nullptr, name);
    }

    template <class T>
    T* LoadWindow(WindowManager* windowManager, std::string_view name) {
        static_assert(std::is_base_of_v<Window, T>, "windows derive from Mvvm::Window");
        if (!windowManager)
            windowManager = GetDefaultWindowManager();
        T* window = LoadView<T>(name);
        if (window)
            window->SetWindowManager(windowManager);
        return window;
    }

    template <class T>
    ProgressResult<float, Engine::Ref<T>> LoadViewAsync(std::string_view name) {
        return Retype<T>(LoadViewComponentAsync(name, Match<T>()), nullptr);
    }

    template <class T>
    ProgressResult<float, Engine::Ref<T>> LoadWindowAsync(std::string_view name) {
        return LoadWindowAsync<T>(nullptr, name);
    }

    template <class T>
    ProgressResult<float, Engine::Ref<T>> LoadWindowAsync(WindowManager* windowManager,
                                                          std::string_view name) {
        static_assert(std::is_base_of_v<Window, T>, "windows derive from Mvvm::Window");
        if (!windowManager)
            windowManager = GetDefaultWindowManager();
        return Retype<T>(LoadViewComponentAsync(name, Match<T>()), windowManager);
    }

protected:
    /// Finds the requested component on the root of a loaded copy, or null.
    using ComponentMatch = std::function<Engine::Component*(Engine::GameObject& root)>;

    /// Loads a copy of the template `name` whose root has a component that `match` finds, and returns that
    /// component (null when there is no such template or component).
    virtual Engine::Component* LoadViewComponent(std::string_view name, const ComponentMatch& match) = 0;
    /// The same as a progress result (0 to 1) that fails with a NotFoundException.
    virtual ProgressResult<float, Engine::Ref<Engine::Component>> LoadViewComponentAsync(
        std::string_view name, ComponentMatch match) = 0;

private:
    template <class T>
    static ComponentMatch Match() {
        return [](Engine::GameObject& root) -> Engine::Component* { return root.GetComponent<T>(); };
    }

    /// The typed result of an untyped load; a window joins `windowManager` when it arrives.
    template <class T>
    static ProgressResult<float, Engine::Ref<T>> Retype(
        const ProgressResult<float, Engine::Ref<Engine::Component>>& load, WindowManager* windowManager) {
        auto typed = ProgressResult<float, Engine::Ref<T>>::Create();
        load.OnProgress([typed](const float& p) { typed.UpdateProgress(p); });
        // Held weakly: the manager may be gone by the time the load completes.
        Engine::Ref<Engine::Component> managerRef(
            windowManager ? dynamic_cast<Engine::Component*>(windowManager) : nullptr);
        load.OnCompleted([typed, managerRef](const AsyncResult<Engine::Ref<Engine::Component>>& done) {
            if (done.Exception()) {
                typed.SetException(done.Exception());
                return;
            }
            Engine::Ref<T> result = done.Result().template As<T>();
            if constexpr (std::is_base_of_v<Window, T>) {
                auto* manager = dynamic_cast<WindowManager*>(managerRef.Get());
                if (manager && result)
                    result->SetWindowManager(manager);
            } else {
                (void)managerRef;
            }
            typed.UpdateProgress(1.0f);
            typed.SetResult(result);
        });
        return typed;
    }
};

}  // namespace Mvvm
