/*
 * Keeps the state of the two lobby tabs and switches between them together with the window. A tab
 * command changes the flags and raises a request; the window reads the flags, applies them and
 * calls back, which enables the command again. Music and tutorial queries go to services from the
 * application context.
 */
#include "game/lobby/LobbyViewModel.h"

#include "game/core/AudioService.h"
#include "game/data/GameDataService.h"
#include "platform/mvvm/ApplicationContext.h"

namespace Content::Lobby {

// Delegates, so the game data service is fetched in one place for both constructors.
LobbyViewModel::LobbyViewModel() : LobbyViewModel(nullptr) {}

LobbyViewModel::LobbyViewModel(Mvvm::Messenger* messenger)
    : Mvvm::ViewModelBase(messenger),
      gameDataService(
          Mvvm::ApplicationContext::GetApplicationContext().GetService<Service::GameDataService>()) {}

// The command is off until the callback runs, so the same switch can't be started twice at once.
// Both flags are set before the request is raised because the window's handler reads them to
// decide which tab to show.
void LobbyViewModel::OnThemeViewVisibleCommand() {
    themeViewVisibleCommand.SetEnabled(false);
    SetThemeViewVisible(true);
    SetSettingsViewVisible(false);
    tabViewVisibleRequest.Raise([this] { themeViewVisibleCommand.SetEnabled(true); });
}

// Mirror of the theme command. Both flags are true for a moment between the two sets; the window
// reads them on the request, when just one is.
void LobbyViewModel::OnSettingsViewVisibleCommand() {
    settingsViewVisibleCommand.SetEnabled(false);
    SetSettingsViewVisible(true);
    SetThemeViewVisible(false);
    tabViewVisibleRequest.Raise([this] { settingsViewVisibleCommand.SetEnabled(true); });
}

void LobbyViewModel::PlayMusic() {
    if (auto audio = Mvvm::ApplicationContext::GetApplicationContext().GetService<Service::AudioService>())
        audio->PlayBGM(Service::AudioService::BGM_LobbyAndDioramaPlay);
}

bool LobbyViewModel::IsTutorialCompleted() const {
    // Missing data counts as a tutorial that is not completed.
    if (!gameDataService)
        return false;
    auto tutorial = gameDataService->GetTutorialGameData();
    return tutorial && tutorial->TutorialCompleted();
}

}  // namespace Content::Lobby
