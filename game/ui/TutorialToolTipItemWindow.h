#pragma once

#include <memory>

#include "game/ui/IBackableInterface.h"
#include "game/ui/TutorialToolTipItemViewModel.h"
#include "platform/engine/Ref.h"
#include "platform/mvvm/views/Window.h"
#include "platform/widgets/Button.h"

namespace Content::Tutorial {

/// What the bomb, hint and magic tooltip windows share: one close button, which closes the tooltip (the
/// back key presses it), and the view model hearing each showing.
class TutorialToolTipItemWindow : public Mvvm::Window, public GameFramework::IBackableInterface {
public:
    Engine::Ref<Widgets::Button> CloseBtn;

    /// The view model's close, then the window hides.
    void OnClickClose();
    /// Presses the close button when the template has one.
    void OnBack() override;

    /// Reads "CloseBtn" (a reference).
    void Deserialize(Engine::FieldReader& fields) override;

protected:
    /// Keeps the view model and wires the close button.
    void Attach(std::shared_ptr<TutorialToolTipItemViewModel> model);
    void OnVisibilityChanged() override;

private:
    std::shared_ptr<TutorialToolTipItemViewModel> itemViewModel;
};

}  // namespace Content::Tutorial
