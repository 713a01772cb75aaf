#pragma once

#include "platform/widgets/IPointerClickHandler.h"
#include "platform/widgets/Selectable.h"
#include "platform/widgets/UIEvent.h"

namespace Widgets {

/// A push button: a primary click while it is interactable runs its click listeners.
class Button : public Selectable, public IPointerClickHandler {
public:
    UIEvent<> onClick;

    /// Presses the button from code: the listeners run when it is interactable (what a click does).
    void Press();

    void OnPointerClick(const PointerEventData& event) override;
};

}  // namespace Widgets
