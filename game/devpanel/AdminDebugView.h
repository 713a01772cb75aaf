#pragma once

#include <memory>

#include "platform/engine/Ref.h"
#include "platform/mvvm/views/UIView.h"

class FPSDisplay;

namespace Admin {

class AdminViewModel;

/// The developer panel's debug overlay: the frame-rate display, shown while the settings say so.
class AdminDebugView : public Mvvm::UIView {
public:
    /// Set in the template.
    Engine::Ref<FPSDisplay> fpsDisplay;

    /// Given by the window before the view first runs.
    const std::shared_ptr<AdminViewModel>& ViewModel() const { return viewModel; }
    void SetViewModel(std::shared_ptr<AdminViewModel> model) { viewModel = std::move(model); }

    /// Binds the frame-rate display's object to `AdminSettings.ShowFPS`, when the view has its view model.
    void Start() override;

    /// Reads "fpsDisplay" (a reference).
    void Deserialize(Engine::FieldReader& fields) override;

private:
    std::shared_ptr<AdminViewModel> viewModel;
};

}  // namespace Admin
