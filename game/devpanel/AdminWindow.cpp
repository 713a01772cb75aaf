/*
 * Wires the developer panel together when its window is created: one view model is made, the
 * window binds its own widgets and requests to it, and then both views receive the same instance.
 * From there control runs through the view model, whose requests come back to the handlers here to
 * show or hide the settings view or to end admin mode.
 */
#include "game/devpanel/AdminWindow.h"

#include "game/devpanel/AdminDebugView.h"
#include "game/devpanel/AdminMode.h"
#include "game/devpanel/AdminSettingsView.h"
#include "game/devpanel/AdminViewModel.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/FieldReader.h"
#include "platform/engine/GameObject.h"
#include "platform/mvvm/views/BindingSet.h"
#include "platform/mvvm/views/VisibilityNotification.h"
#include "platform/widgets/Button.h"

REGISTER_COMPONENT(Admin::AdminWindow)

namespace Admin {

void AdminWindow::OnCreate(const Mvvm::Bundle*) {
    viewModel = std::make_shared<AdminViewModel>();
    // The overlay's binding keeps this reference, so the settings must outlive it; the window's
    // `viewModel` member holds their owner.
    Admin::AdminSettings& settings = *viewModel->AdminSettings();
    Mvvm::BindingSet& bindings = CreateBindingSet(viewModel);
    // The template may leave a reference empty, so each widget and view is checked before use.
    if (Admin::AdminDebugView* debugView = AdminDebugView.Get()) {
        bindings.BindActive(*debugView->GetGameObject(),
                            Mvvm::Property<bool>(settings, "ShowDebugView",
                                                 [&settings] { return settings.ShowDebugView(); }));
    }
    if (Widgets::Button* button = OpenAdminSettingsViewButton.Get())
        bindings.BindButton(*button, viewModel->ShowAdminSettingsViewCommand());
    bindings.BindRequest(viewModel->ShowOrHideAdminSettingsViewRequest(),
                         [this](const auto& args) { OnShowOrHideAdminSettingsView(args); });
    bindings.BindRequest(viewModel->AdminModeExitRequset(),
                         [this](const auto& args) { OnAdminModeExitRequset(args); });
    bindings.Build();
    if (Admin::AdminDebugView* debugView = AdminDebugView.Get())
        debugView->SetViewModel(viewModel);
    if (Admin::AdminSettingsView* settingsView = AdminSettingsView.Get()) {
        // The model goes in before the view is hidden and before it can start, because its `Start`
        // binds the widgets only when it has one.
        settingsView->SetViewModel(viewModel);
        settingsView->SetVisibility(false);
    }
}

void AdminWindow::OnShowOrHideAdminSettingsView(const Mvvm::InteractionEventArgs<Mvvm::Notification>& args) {
    // An empty context also gives null here and is ignored like a payload of another type.
    auto visibility = std::dynamic_pointer_cast<Mvvm::VisibilityNotification>(args.context);
    if (!visibility)
        return;
    if (Admin::AdminSettingsView* settingsView = AdminSettingsView.Get())
        settingsView->SetVisibility(visibility->Visible());
}

void AdminWindow::OnAdminModeExitRequset(const Mvvm::InteractionEventArgs<>&) {
    Dismiss();
}

// When the manager is not an `AdminMode`, the cast gives null and nothing is destroyed.
void AdminWindow::DoDismiss() {
    // Destroyed at the end of the frame, with the window under it.
    if (auto* mode = dynamic_cast<AdminMode*>(GetWindowManager()))
        Engine::Object::Destroy(mode->GetGameObject());
}

void AdminWindow::OnBack() {
    if (Admin::AdminSettingsView* settingsView = AdminSettingsView.Get())
        settingsView->OnBack();
}

// The strings are the keys of the template data, so renaming a member must leave them as they are.
void AdminWindow::Deserialize(Engine::FieldReader& fields) {
    fields.Read("OpenAdminSettingsViewButton", OpenAdminSettingsViewButton);
    fields.Read("AdminSettingsView", AdminSettingsView);
    fields.Read("AdminDebugView", AdminDebugView);
}

}  // namespace Admin
