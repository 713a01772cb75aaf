/*
 * Finds or makes the diorama download window in the main window container, logging an error and
 * returning null when there is no view locator or the window can't be loaded.
 */
#include "game/lobby/DioramaDownloadViewModel.h"
#include "game/lobby/DioramaDownloadWindow.h"
#include "game/ui/BrimlowGUIManager.h"

namespace Content {

Common::DioramaDownloadWindow* BrimlowGUIManager::GetOrCreateDioramaDownloadWindow() {
    Mvvm::IUIViewLocator* locator = ViewLocator();
    if (!locator) {
        Log().Error(std::string("No view locator to load the window '") + TemplatePath_DioramaDownloadWindow +
                    "'");
        return nullptr;
    }
    // Made once and then kept, so a later call passes the same view model.
    if (!dioramaDownloadViewModel)
        dioramaDownloadViewModel = std::make_shared<Common::DioramaDownloadViewModel>();
    auto* window = GetOrCreateWindow<Common::DioramaDownloadWindow>(
        *locator, mainWindowContainer.Get(), TemplatePath_DioramaDownloadWindow, dioramaDownloadViewModel);
    if (!window)
        Log().Error(std::string("Can't load the window '") + TemplatePath_DioramaDownloadWindow + "'");
    return window;
}

}  // namespace Content
