#pragma once

#include "platform/engine/Component.h"
#include "platform/widgets/IPointerDownHandler.h"
#include "platform/widgets/IPointerUpHandler.h"

namespace Widgets {

/// Base of the controls the player operates. A control takes input only while it is interactable, active
/// and enabled, and no canvas group above it forbids interaction. It keeps whether a pointer is held on it.
class Selectable : public Engine::Component, public IPointerDownHandler, public IPointerUpHandler {
public:
    bool IsInteractableSelf() const { return interactable_; }
    void SetInteractable(bool interactable) { interactable_ = interactable; }
    /// Interactable, active and enabled, and allowed by the canvas groups above.
    bool IsInteractable() const;
    /// A primary pointer went down on the control and has not come up yet.
    bool IsPointerDown() const { return pointerDown_; }

    void OnPointerDown(const PointerEventData& event) override;
    void OnPointerUp(const PointerEventData& event) override;
    void OnDisable() override { pointerDown_ = false; }

    /// Reads "interactable".
    void Deserialize(Engine::FieldReader& fields) override;

private:
    bool interactable_ = true;
    bool pointerDown_ = false;
};

}  // namespace Widgets
