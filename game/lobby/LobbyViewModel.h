#pragma once

#include "platform/mvvm/InteractionRequest.h"
#include "platform/mvvm/SimpleCommand.h"
#include "platform/mvvm/ViewModelBase.h"

namespace Content::Lobby {

/// The lobby screen's view model: one visibility flag and one command per tab, and the request through
/// which the window applies a tab switch. A tab command disables itself, sets the flags and raises the
/// request with a callback that enables it again.
class LobbyViewModel : public Mvvm::ViewModelBase {
public:
    LobbyViewModel();
    explicit LobbyViewModel(Mvvm::Messenger* messenger);

    Mvvm::InteractionRequest<>& DismissRequest() { return dismissRequest; }
    Mvvm::InteractionRequest<>& TabViewVisibleRequest() { return tabViewVisibleRequest; }

    bool ThemeViewVisible() const { return themeViewVisible; }
    void SetThemeViewVisible(bool visible) { Set(themeViewVisible, visible, "ThemeViewVisible"); }
    bool SettingsViewVisible() const { return settingsViewVisible; }
    void SetSettingsViewVisible(bool visible) { Set(settingsViewVisible, visible, "SettingsViewVisible"); }

    Mvvm::SimpleCommand<>& ThemeViewVisibleCommand() { return themeViewVisibleCommand; }
    Mvvm::SimpleCommand<>& SettingsViewVisibleCommand() { return settingsViewVisibleCommand; }

protected:
    void OnThemeViewVisibleCommand();
    void OnSettingsViewVisibleCommand();

private:
    Mvvm::InteractionRequest<> dismissRequest;
    bool themeViewVisible = false;
    Mvvm::SimpleCommand<> themeViewVisibleCommand{[this] { OnThemeViewVisibleCommand(); }};
    bool settingsViewVisible = false;
    Mvvm::SimpleCommand<> settingsViewVisibleCommand{[this] { OnSettingsViewVisibleCommand(); }};
    Mvvm::InteractionRequest<> tabViewVisibleRequest;
};

}  // namespace Content::Lobby
