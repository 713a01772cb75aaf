#pragma once

#include <memory>
#include <mutex>
#include <string>

#include "platform/engine/Ref.h"

namespace Content::Common {

class LoadingWindow;

/// A handle that keeps one shared loading window up while at least one handle lives: the first handle
/// loads, creates and shows it (through the view locator, into the scene's global window manager), the
/// last one to be disposed dismisses it. Destroying a handle disposes it. Main thread only.
class Loading {
public:
    static constexpr const char* DEFAULT_VIEW_NAME = "Prefabs/GUI/Common/LoadingWindow";

    /// The template path: the one set, or the default while none (or an empty one) is set.
    static std::string ViewName();
    static void SetViewName(std::string name);

    static std::unique_ptr<Loading> Show(bool ignoreAnimation);

    /// Fails (NotFoundException) when the window cannot be loaded; the count is then unchanged.
    explicit Loading(bool ignoreAnimation);
    ~Loading();
    Loading(const Loading&) = delete;
    Loading& operator=(const Loading&) = delete;

    /// Disposing twice counts once.
    void Dispose();

    /// Live handles (tests).
    static int RefCount();

private:
    bool ignoreAnimation;
    bool disposed = false;

    static inline std::mutex _lock;
    static inline int refCount = 0;
    static inline Engine::Ref<LoadingWindow> window;
    static inline std::string viewName;
};

}  // namespace Content::Common
