#pragma once

#include <memory>

#include "game/core/states/IStartupWindow.h"
#include "platform/engine/Ref.h"
#include "platform/mvvm/LogManager.h"
#include "platform/mvvm/views/Window.h"

namespace Content::Game {
class BrimlowGameClient;
}

namespace Content::GameState {

/// What both start-up states do to open the start-up window.
class StartupWindowOpener {
public:
    static constexpr const char* TemplatePath_StartupWindow = "Prefabs/GUI/StartupWindow";

    /// Loads the start-up window into the "MAIN" container with the view locator, gives it the view model
    /// and creates it; null (with an error line) when there is no view model, locator, window manager or
    /// start-up window.
    static Mvvm::Window* Open(Game::BrimlowGameClient* client,
                              const std::shared_ptr<Startup::IStartupViewModel>& viewModel);
    /// Shows the window, logging each window state of the show at debug level.
    template <class TState>
    static Mvvm::Transition Show(Mvvm::Window& window, bool ignoreAnimation);
    /// Starts the start-up sequence of the window's view model.
    static void StartSequence(Mvvm::Window* window);
    /// Dismisses the window if it still exists, and forgets it.
    static void Dismiss(Engine::Ref<Mvvm::Window>& window);

private:
    static void LogShowState(const Mvvm::Logger& log, Mvvm::Window& window, Mvvm::WindowState state);
};

template <class TState>
Mvvm::Transition StartupWindowOpener::Show(Mvvm::Window& window, bool ignoreAnimation) {
    Mvvm::Transition show = window.Show(ignoreAnimation);
    show.OnStateChanged([](Mvvm::Window& w, Mvvm::WindowState state) {
        LogShowState(Mvvm::LogManager::GetLogger<TState>(), w, state);
    });
    return show;
}

}  // namespace Content::GameState
