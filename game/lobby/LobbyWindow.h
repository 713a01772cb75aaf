#pragma once

#include <memory>

#include "game/lobby/LobbyViewModel.h"
#include "game/ui/IExitQuestionWindow.h"
#include "platform/engine/Ref.h"
#include "platform/mvvm/InteractionEventArgs.h"
#include "platform/mvvm/views/Window.h"

namespace Content::Lobby {

class OnOffTabButtonView;
class SettingsView;
class ThemeView;

/// The lobby screen's window ("Prefabs/GUI/Lobby/LobbyWindow", in "MAIN"): the theme tab and the settings
/// tab with one tab button each, exactly one tab shown once the first has been opened. It has no back
/// handling of its own: while it is the current main window the back key asks whether to quit. While it
/// is visible the lobby music plays.
class LobbyWindow : public Mvvm::Window, public IExitQuestionWindow {
public:
    /// Set in the template.
    Engine::Ref<ThemeView> themeView;
    Engine::Ref<SettingsView> settingsView;
    Engine::Ref<OnOffTabButtonView> themeTabButton;
    Engine::Ref<OnOffTabButtonView> settingsTabButton;

    /// The view model taken from the data context when the window was created.
    const std::shared_ptr<LobbyViewModel>& ViewModel() const { return viewModel; }

    /// Opens the theme tab: executes the view model's theme-tab command (nothing while it is disabled).
    void OpenThemeWindow();

    /// Shows the selected tab's view and hides the other's, disables the selected tab's button and shows its
    /// `on` image, then runs the request's callback. A failure is logged and the callback still runs, so the
    /// tab command that asked is never left disabled.
    void OnTabViewVisibleRequest(const Mvvm::InteractionEventArgs<>& args);
    /// Dismisses the window; nothing raises it.
    virtual void OnInteractionFinished(const Mvvm::InteractionEventArgs<>& args);

    /// Reads "themeView", "settingsView", "themeTabButton" and "settingsTabButton" (references).
    void Deserialize(Engine::FieldReader& fields) override;

protected:
    /// Makes both tab views (hidden, at local x 0), takes the data context as the lobby view model
    /// (std::bad_cast for another type) and binds the tab buttons and the tab request.
    void OnCreate(const Mvvm::Bundle* bundle) override;
    /// Becoming visible plays the lobby music.
    void OnVisibilityChanged() override;
    void DoDismiss() override {}

private:
    std::shared_ptr<LobbyViewModel> viewModel;
};

}  // namespace Content::Lobby
