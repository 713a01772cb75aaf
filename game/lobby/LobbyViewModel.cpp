#include "game/lobby/LobbyViewModel.h"

namespace Content::Lobby {

LobbyViewModel::LobbyViewModel() : LobbyViewModel(nullptr) {}

LobbyViewModel::LobbyViewModel(Mvvm::Messenger* messenger) : Mvvm::ViewModelBase(messenger) {}

void LobbyViewModel::OnThemeViewVisibleCommand() {
    themeViewVisibleCommand.SetEnabled(false);
    SetThemeViewVisible(true);
    SetSettingsViewVisible(false);
    tabViewVisibleRequest.Raise([this] { themeViewVisibleCommand.SetEnabled(true); });
}

void LobbyViewModel::OnSettingsViewVisibleCommand() {
    settingsViewVisibleCommand.SetEnabled(false);
    SetSettingsViewVisible(true);
    SetThemeViewVisible(false);
    tabViewVisibleRequest.Raise([this] { settingsViewVisibleCommand.SetEnabled(true); });
}

}  // namespace Content::Lobby
