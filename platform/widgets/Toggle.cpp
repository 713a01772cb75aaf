/*
 * Keeps an on/off value in step with its group and its graphic. Clicks and the public setters end
 * in Set, which stores the value, lets the group switch the others off, then updates the graphic
 * and runs the listeners. Enabling and disabling register and unregister the toggle with its
 * group.
 */
#include "platform/widgets/Toggle.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/FieldReader.h"
#include "platform/widgets/ToggleGroup.h"

REGISTER_COMPONENT(Widgets::Toggle)

namespace Widgets {

void Toggle::Set(bool on, bool notify) {
    if (isOn_ == on)
        return;
    // Stored before the group is told: the group switches the others off through this same method,
    // and each may stay off only because AnyTogglesOn already finds this one on.
    isOn_ = on;
    ToggleGroup* group = group_.Get();
    if (group && group->IsActiveAndEnabled() && IsActiveAndEnabled()) {
        // Switching off the last toggle that is on lands here too, and is turned back on when the
        // group forbids it.
        if (isOn_ || (!group->AnyTogglesOn() && !group->AllowSwitchOff())) {
            isOn_ = true;
            group->NotifyToggleOn(*this, notify);
        }
    }
    UpdateGraphic();
    if (notify)
        onValueChanged.Invoke(isOn_);
}

void Toggle::SetGroup(ToggleGroup* group) {
    if (ToggleGroup* old = group_.Get(); old && old != group)
        old->UnregisterToggle(*this);
    group_ = group;
    if (group && IsActiveAndEnabled()) {
        group->RegisterToggle(*this);
        if (isOn_)
            group->NotifyToggleOn(*this);
    }
}

void Toggle::SetGraphic(Graphic* graphic) {
    graphic_ = graphic;
    UpdateGraphic();
}

void Toggle::UpdateGraphic() {
    if (Graphic* graphic = graphic_.Get())
        graphic->SetEnabled(isOn_);
}

void Toggle::OnPointerClick(const PointerEventData& event) {
    if (event.button != InputButton::Left || !IsInteractable())
        return;
    SetIsOn(!isOn_);
}

void Toggle::OnEnable() {
    if (ToggleGroup* group = group_.Get()) {
        group->RegisterToggle(*this);
        if (isOn_ && group->IsActiveAndEnabled())
            group->NotifyToggleOn(*this);
    }
    UpdateGraphic();
}

void Toggle::OnDisable() {
    Selectable::OnDisable();
    if (ToggleGroup* group = group_.Get())
        group->UnregisterToggle(*this);
}

void Toggle::OnDestroy() {
    if (ToggleGroup* group = group_.Get())
        group->UnregisterToggle(*this);
}

void Toggle::Deserialize(Engine::FieldReader& fields) {
    Selectable::Deserialize(fields);
    // Written directly, without Set: no listener or group rule runs until OnEnable registers the
    // toggle.
    fields.Read("isOn", isOn_);
    fields.Read("group", group_);
    fields.Read("graphic", graphic_);
}

}  // namespace Widgets
