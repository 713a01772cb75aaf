#include "game/lobby/LobbyWindow.h"

#include "platform/engine/ComponentRegistry.h"

REGISTER_COMPONENT(Content::Lobby::LobbyWindow)

namespace Content::Lobby {

void LobbyWindow::OnCreate(const Mvvm::Bundle*) {
    viewModel = GetDataContextAs<LobbyViewModel>();
}

void LobbyWindow::OpenThemeWindow() {
    if (viewModel)
        viewModel->ThemeViewVisibleCommand().Execute();
}

}  // namespace Content::Lobby
