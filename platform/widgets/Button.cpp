/*
 * Runs the click listeners for a left click or a direct Press, with both passing the same
 * interactable check.
 */
#include "platform/widgets/Button.h"

#include "platform/engine/ComponentRegistry.h"

REGISTER_COMPONENT(Widgets::Button)

namespace Widgets {

void Button::Press() {
    if (!IsInteractable())
        return;
    onClick.Invoke();
}

void Button::OnPointerClick(const PointerEventData& event) {
    if (event.button != InputButton::Left)
        return;
    Press();
}

}  // namespace Widgets
