/*
 * Shows or hides the frame-rate display as the admin settings change, through a binding made in
 * `Start`.
 */
#include "game/devpanel/AdminDebugView.h"

#include "game/devpanel/AdminViewModel.h"
#include "game/devpanel/FPSDisplay.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/FieldReader.h"
#include "platform/engine/GameObject.h"
#include "platform/mvvm/views/BindingSet.h"

REGISTER_COMPONENT(Admin::AdminDebugView)

namespace Admin {

void AdminDebugView::Start() {
    // The view model has to be set before this runs; without it nothing is bound.
    if (!viewModel)
        return;
    Admin::AdminSettings& settings = *viewModel->AdminSettings();
    Mvvm::BindingSet& bindings = CreateBindingSet(viewModel);
    if (FPSDisplay* display = fpsDisplay.Get()) {
        // The getter holds a plain reference, so the settings must outlive the binding.
        bindings.BindActive(*display->GetGameObject(), Mvvm::Property<bool>(settings, "ShowFPS", [&settings] {
            return settings.ShowFPS();
        }));
    }
    bindings.Build();
}

void AdminDebugView::Deserialize(Engine::FieldReader& fields) {
    fields.Read("fpsDisplay", fpsDisplay);
}

}  // namespace Admin
