#pragma once

#include "platform/engine/Ref.h"
#include "platform/widgets/Graphic.h"
#include "platform/widgets/IPointerClickHandler.h"
#include "platform/widgets/Selectable.h"
#include "platform/widgets/UIEvent.h"

namespace Widgets {

class ToggleGroup;

/// An on/off switch; a primary click while interactable flips it. In a group, switching one on switches the
/// others off first (their value-changed listeners run before this one's), and a group that does not allow
/// switching off keeps its last toggle on. The optional graphic (a check mark) is shown while it is on.
class Toggle : public Selectable, public IPointerClickHandler {
public:
    UIEvent<bool> onValueChanged;

    bool IsOn() const { return isOn_; }
    /// Sets the value and runs the value-changed listeners when it changed.
    void SetIsOn(bool on) { Set(on, true); }
    /// Sets the value without running the listeners (the group rules still apply).
    void SetIsOnWithoutNotify(bool on) { Set(on, false); }

    ToggleGroup* GetGroup() const { return group_.Get(); }
    void SetGroup(ToggleGroup* group);
    Graphic* GetGraphic() const { return graphic_.Get(); }
    void SetGraphic(Graphic* graphic);

    void OnPointerClick(const PointerEventData& event) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    /// Reads the selectable's fields, "isOn", "group" and "graphic" (references).
    void Deserialize(Engine::FieldReader& fields) override;

private:
    void Set(bool on, bool notify);
    void UpdateGraphic();

    bool isOn_ = false;
    Engine::Ref<ToggleGroup> group_;
    Engine::Ref<Graphic> graphic_;
};

}  // namespace Widgets
