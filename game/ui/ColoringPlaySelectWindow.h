#pragma once

#include <memory>

#include "game/ui/ColoringPlaySelectViewModel.h"
#include "game/ui/IBackableInterface.h"
#include "platform/engine/Ref.h"
#include "platform/mvvm/views/Window.h"
#include "platform/widgets/Button.h"

namespace Content::Common {

/// The dialog that asks whether to continue colouring an object, colour it again from the start, or close.
/// Each button runs its view-model operation and hides the dialog at once, without animation.
class ColoringPlaySelectWindow : public Mvvm::Window, public GameFramework::IBackableInterface {
public:
    Engine::Ref<Widgets::Button> closeButton;
    Engine::Ref<Widgets::Button> continueButton;
    Engine::Ref<Widgets::Button> recolorButton;

    const std::shared_ptr<ColoringPlaySelectViewModel>& ViewModel() const { return viewModel_; }
    void SetViewModel(std::shared_ptr<ColoringPlaySelectViewModel> value) { viewModel_ = std::move(value); }

    void OnClickCloseButton();
    void OnClickConinueButton();
    void OnClickRecolorButton();
    /// The view model's texts are not shown on the buttons; nothing to apply.
    void OnChangeViewModel() {}
    /// Presses the close button when there is one.
    void OnBack() override;

    /// Reads the three buttons (references).
    void Deserialize(Engine::FieldReader& fields) override;

protected:
    /// A dialog window; takes the data context as its view model (std::bad_cast for another type) and wires
    /// the buttons.
    void OnCreate(const Mvvm::Bundle* bundle) override;

private:
    /// Runs a view-model operation (its failure is logged), then hides the window without animation.
    void Press(void (ColoringPlaySelectViewModel::*operation)());

    std::shared_ptr<ColoringPlaySelectViewModel> viewModel_;
};

}  // namespace Content::Common
