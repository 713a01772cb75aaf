#pragma once

#include <memory>

#include "game/ui/IBackableInterface.h"
#include "platform/engine/Ref.h"
#include "platform/mvvm/InteractionEventArgs.h"
#include "platform/mvvm/Notification.h"
#include "platform/mvvm/views/Window.h"

namespace Widgets {
class Button;
}

namespace Admin {

class AdminDebugView;
class AdminSettingsView;
class AdminViewModel;

/// The developer panel's window, outside the game's window manager: the debug overlay, shown while the
/// settings say so, and the settings view, opened by its button. It makes the one view model both views
/// share. Exiting admin mode dismisses it and removes the `AdminMode` that holds it.
class AdminWindow : public Mvvm::Window, public GameFramework::IBackableInterface {
public:
    /// Set in the template.
    Engine::Ref<Widgets::Button> OpenAdminSettingsViewButton;
    Engine::Ref<Admin::AdminSettingsView> AdminSettingsView;
    Engine::Ref<Admin::AdminDebugView> AdminDebugView;

    /// Made by the window's creation.
    const std::shared_ptr<AdminViewModel>& ViewModel() const { return viewModel; }

    /// Passes the back key to the settings view.
    void OnBack() override;

    /// Shows or hides the settings view as a visibility notification asks; any other payload does nothing.
    void OnShowOrHideAdminSettingsView(const Mvvm::InteractionEventArgs<Mvvm::Notification>& args);
    /// Dismisses the window.
    void OnAdminModeExitRequset(const Mvvm::InteractionEventArgs<>& args);

    /// Reads "OpenAdminSettingsViewButton", "AdminSettingsView" and "AdminDebugView" (references).
    void Deserialize(Engine::FieldReader& fields) override;

protected:
    /// Makes the view model, binds the overlay's visibility, the open button and the two requests, gives
    /// both views the view model and hides the settings view.
    void OnCreate(const Mvvm::Bundle* bundle) override;
    /// Removes the `AdminMode` that holds the window, so the panel cannot be opened again from it.
    void DoDismiss() override;

private:
    std::shared_ptr<AdminViewModel> viewModel;
};

}  // namespace Admin
