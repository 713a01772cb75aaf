#pragma once

#include "platform/widgets/Button.h"
#include "platform/widgets/UIEvent.h"

/// A button that also tells when the primary pointer goes down on it, before any click.
class DownButton : public Widgets::Button {
public:
    using ButtonDownEvent = Widgets::UIEvent<>;

    ButtonDownEvent& onDown() { return onDown_; }

    /// The button's own handling first, then `onDown` for the primary button.
    void OnPointerDown(const Widgets::PointerEventData& event) override;

private:
    ButtonDownEvent onDown_;
};
