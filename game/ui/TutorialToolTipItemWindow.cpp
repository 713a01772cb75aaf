/*
 * Wires the close button and passes showings and closing on to the item's view model, which is
 * asked for at each event and not captured.
 */
#include "game/ui/TutorialToolTipItemWindow.h"

#include "platform/engine/FieldReader.h"

namespace Content::Tutorial {

void TutorialToolTipItemWindow::Deserialize(Engine::FieldReader& fields) {
    fields.Read("CloseBtn", CloseBtn);
}

void TutorialToolTipItemWindow::Attach() {
    SetWindowType(Mvvm::WindowType::DIALOG);
    // The window becomes a dialog even when the template has no close button.
    if (!CloseBtn)
        return;
    Engine::Ref<TutorialToolTipItemWindow> self(this);
    CloseBtn->onClick.AddListener([self] {
        if (self)
            self->OnClickClose();
    });
}

void TutorialToolTipItemWindow::OnVisibilityChanged() {
    if (std::shared_ptr<TutorialToolTipItemViewModel> model = ItemViewModel())
        model->OnVisibleChanged(IsActiveAndEnabled());
}

void TutorialToolTipItemWindow::OnClickClose() {
    // The close callback may destroy the window, so the Ref is tested before Hide.
    Engine::Ref<TutorialToolTipItemWindow> self(this);
    if (std::shared_ptr<TutorialToolTipItemViewModel> model = ItemViewModel())
        model->OnClickClose();
    if (self)
        Hide();
}

void TutorialToolTipItemWindow::OnBack() {
    if (CloseBtn)
        CloseBtn->onClick.Invoke();
}

}  // namespace Content::Tutorial
