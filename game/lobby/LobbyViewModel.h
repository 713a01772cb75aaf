#pragma once

#include <memory>

#include "platform/mvvm/InteractionRequest.h"
#include "platform/mvvm/SimpleCommand.h"
#include "platform/mvvm/ViewModelBase.h"

namespace Content::Service {
class GameDataService;
}

namespace Content::Lobby {

/// The lobby screen's view model: one visibility flag and one command per tab, and the request through
/// which the window applies a tab switch. A tab command disables itself, sets the flags and raises the
/// request with a callback that enables it again. Made once at start-up and kept for the run.
class LobbyViewModel : public Mvvm::ViewModelBase {
public:
    LobbyViewModel();
    /// Fetches the game data service from the application context.
    explicit LobbyViewModel(Mvvm::Messenger* messenger);

    Mvvm::InteractionRequest<>& DismissRequest() { return dismissRequest; }
    Mvvm::InteractionRequest<>& TabViewVisibleRequest() { return tabViewVisibleRequest; }

    bool ThemeViewVisible() const { return themeViewVisible; }
    void SetThemeViewVisible(bool visible) { Set(themeViewVisible, visible, "ThemeViewVisible"); }
    bool SettingsViewVisible() const { return settingsViewVisible; }
    void SetSettingsViewVisible(bool visible) { Set(settingsViewVisible, visible, "SettingsViewVisible"); }

    Mvvm::SimpleCommand<>& ThemeViewVisibleCommand() { return themeViewVisibleCommand; }
    Mvvm::SimpleCommand<>& SettingsViewVisibleCommand() { return settingsViewVisibleCommand; }

    /// Asks the audio service of the application context (fetched at each call) for the lobby music, which
    /// goes on unchanged when it already plays.
    void PlayMusic();
    /// The tutorial is over: the data service and its tutorial data exist and the flag is set.
    bool IsTutorialCompleted() const;

protected:
    void OnThemeViewVisibleCommand();
    void OnSettingsViewVisibleCommand();

private:
    std::shared_ptr<Service::GameDataService> gameDataService;
    Mvvm::InteractionRequest<> dismissRequest;
    bool themeViewVisible = false;
    Mvvm::SimpleCommand<> themeViewVisibleCommand{[this] { OnThemeViewVisibleCommand(); }};
    bool settingsViewVisible = false;
    Mvvm::SimpleCommand<> settingsViewVisibleCommand{[this] { OnSettingsViewVisibleCommand(); }};
    Mvvm::InteractionRequest<> tabViewVisibleRequest;
};

}  // namespace Content::Lobby
