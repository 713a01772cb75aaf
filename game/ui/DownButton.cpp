/*
 * Forwards a press to the base button, then raises its own event for left presses.
 */
#include "game/ui/DownButton.h"

#include "platform/engine/ComponentRegistry.h"

REGISTER_COMPONENT(DownButton)

void DownButton::OnPointerDown(const Widgets::PointerEventData& event) {
    Widgets::Button::OnPointerDown(event);
    if (event.button == Widgets::InputButton::Left)
        onDown_.Invoke();
}
