/*
 * Holds the window steps as static functions that keep no state between calls. Open returns a
 * window that already has its view model and has been created, and the caller keeps it and passes
 * it to the later steps. StartSequence reaches the view model through the window, and Dismiss also
 * clears the caller's handle.
 */
#include "game/core/states/StartupWindowOpener.h"

#include "game/core/BrimlowGameClient.h"
#include "game/ui/BrimlowGUIManager.h"
#include "platform/mvvm/ApplicationContext.h"
#include "platform/mvvm/views/IUIViewLocator.h"

namespace Content::GameState {

Mvvm::Window* StartupWindowOpener::Open(Game::BrimlowGameClient* client,
                                        const std::shared_ptr<Startup::IStartupViewModel>& viewModel) {
    const Mvvm::Logger& log = Mvvm::LogManager::GetLogger<StartupWindowOpener>();
    auto locator = Mvvm::ApplicationContext::GetApplicationContext().GetService<Mvvm::IUIViewLocator>();
    BrimlowGUIManager* gui = client ? client->GUIManager().Get() : nullptr;
    if (!viewModel || !locator || !gui || !gui->MainWindowContainer()) {
        // The first missing item is the one named; "window manager" covers both a missing manager
        // and a manager without a main container.
        log.Error(std::string("Can't open the start-up window: no ") + (!viewModel ? "start-up view model"
                                                                        : !locator ? "view locator"
                                                                                   : "window manager"));
        return nullptr;
    }
    Mvvm::Window* window =
        locator->LoadWindow<Mvvm::Window>(gui->MainWindowContainer(), TemplatePath_StartupWindow);
    // The cast gives null for a failed load as well as for a window of another type.
    if (!dynamic_cast<Startup::IStartupWindow*>(window)) {
        log.Error(std::string("Can't open the start-up window: no start-up window at '") +
                  TemplatePath_StartupWindow + "'");
        // Only a window of the wrong type leaves an object behind, which has to be destroyed here
        // because the caller gets null.
        if (window)
            Engine::Object::Destroy(window->GetGameObject());
        return nullptr;
    }
    // Set before Create, so the view model is already in place when the window is created.
    window->SetDataContext(viewModel);
    window->Create();
    return window;
}

void StartupWindowOpener::StartSequence(Mvvm::Window* window) {
    auto* screen = dynamic_cast<Startup::IStartupWindow*>(window);
    if (!screen)
        return;
    if (auto viewModel = screen->ViewModel())
        viewModel->Startup();
}

void StartupWindowOpener::Dismiss(Engine::Ref<Mvvm::Window>& window) {
    if (Mvvm::Window* open = window.Get())
        open->Dismiss(false);
    window.Reset();
}

void StartupWindowOpener::LogShowState(const Mvvm::Logger& log, Mvvm::Window& window,
                                       Mvvm::WindowState state) {
    // The level is checked first, so the text is not built when debug logging is off.
    if (log.IsDebugEnabled())
        log.Debug("Window:" + window.ObjectName() + " State" + Mvvm::ToString(state));
}

}  // namespace Content::GameState
