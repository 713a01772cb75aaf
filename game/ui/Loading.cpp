/*
 * Shares one loading window among handles by counting them in static state under one lock. The
 * constructor shows the window when the count is zero, and disposal dismisses it when the count
 * returns there.
 */
#include "game/ui/Loading.h"

#include "game/ui/LoadingWindow.h"
#include "platform/mvvm/ApplicationContext.h"
#include "platform/mvvm/NotFoundException.h"
#include "platform/mvvm/views/IUIViewLocator.h"

namespace Content::Common {

std::string Loading::ViewName() {
    return viewName.empty() ? std::string(DEFAULT_VIEW_NAME) : viewName;
}

void Loading::SetViewName(std::string name) {
    viewName = std::move(name);
}

std::unique_ptr<Loading> Loading::Show(bool ignoreAnimation) {
    return std::make_unique<Loading>(ignoreAnimation);
}

Loading::Loading(bool ignoreAnimation) : ignoreAnimation(ignoreAnimation) {
    // The lock is held while the window loads and shows, and std::mutex is not recursive, so
    // nothing called from here may make or dispose a handle.
    std::lock_guard lock(_lock);
    if (refCount <= 0) {
        auto locator = Mvvm::ApplicationContext::GetApplicationContext().GetService<Mvvm::IUIViewLocator>();
        if (!locator)
            throw Mvvm::NotFoundException("No view locator to load the loading window");
        LoadingWindow* loaded = locator->LoadWindow<LoadingWindow>(ViewName());
        if (!loaded)
            throw Mvvm::NotFoundException("No loading window at '" + ViewName() + "'");
        window = loaded;
        loaded->Create();
        loaded->Show(ignoreAnimation);
    }
    // Counted last, so a throw above leaves the count as it was.
    ++refCount;
}

Loading::~Loading() {
    Dispose();
}

void Loading::Dispose() {
    if (disposed)
        return;
    disposed = true;
    std::lock_guard lock(_lock);
    --refCount;
    if (refCount <= 0) {
        // The window may already be gone with its scene; then only the reference is reset.
        if (LoadingWindow* w = window.Get())
            w->Dismiss(ignoreAnimation);
        window.Reset();
    }
}

int Loading::RefCount() {
    std::lock_guard lock(_lock);
    return refCount;
}

}  // namespace Content::Common
