#pragma once

#include <memory>

#include "game/lobby/LobbyViewModel.h"
#include "game/ui/IExitQuestionWindow.h"
#include "platform/mvvm/views/Window.h"

namespace Content::Lobby {

/// The lobby screen's window ("Prefabs/GUI/Lobby/LobbyWindow", in "MAIN"). It has no back handling of
/// its own: while it is the current main window the back key asks whether to quit.
class LobbyWindow : public Mvvm::Window, public IExitQuestionWindow {
public:
    /// The view model taken from the data context when the window was created.
    const std::shared_ptr<LobbyViewModel>& ViewModel() const { return viewModel; }

    /// Opens the theme tab: executes the view model's theme-tab command (nothing while it is disabled).
    void OpenThemeWindow();

protected:
    /// Takes the data context as the lobby view model (std::bad_cast for another type).
    void OnCreate(const Mvvm::Bundle* bundle) override;

private:
    std::shared_ptr<LobbyViewModel> viewModel;
};

}  // namespace Content::Lobby
