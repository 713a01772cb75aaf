#pragma once

#include "game/core/states/ScreenFadeLoadingState.h"
#include "platform/engine/Ref.h"
#include "platform/mvvm/views/Window.h"

namespace Content::GameState {

/// The start-up state: it opens a new start-up window with a new start-up view model on the app-wide
/// messenger, lets the view model run the start-up sequence (which requests the next state) and, when it
/// leaves, fades the loading cover in and dismisses the window.
class StartupGameState : public ScreenFadeLoadingState {
public:
    Engine::Routine Execute() override;
    /// The start-up sequence runs: the back key does nothing. Only this exact type holds it: a state derived
    /// from it lets the key through.
    bool HoldsBackKey() const override;
    /// Dismisses the start-up window.
    void EndExit();

    /// The start-up window while the state runs.
    Engine::Ref<Mvvm::Window> startupWindow;

private:
    /// Opens the start-up window and shows it; an empty transition when it could not be opened.
    Mvvm::Transition OpenWindow();
};

}  // namespace Content::GameState
