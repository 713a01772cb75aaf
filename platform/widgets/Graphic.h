#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/RectTransform.h"
#include "platform/math/Math.h"

namespace Widgets {

/// Base of what a canvas draws: a colour over the object's rect, and whether the rect takes pointer hits.
/// Under a canvas, world space is screen pixels, so the rect's world corners are its screen corners.
class Graphic : public Engine::Component {
public:
    const Engine::Color& GetColor() const { return color_; }
    void SetColor(const Engine::Color& color) { color_ = color; }
    bool IsRaycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool target) { raycastTarget_ = target; }

    /// The rect transform, or null when the object has a plain transform.
    Engine::RectTransform* GetRectTransform() const;
    /// The screen-pixel corners: bottom-left, top-left, top-right, bottom-right.
    void GetScreenCorners(Engine::Vector2 (&corners)[4]) const;
    /// Whether a screen point lies inside the rect (false without a rect transform).
    bool ContainsScreenPoint(const Engine::Vector2& point) const;

    /// Reads "color" and "raycastTarget".
    void Deserialize(Engine::FieldReader& fields) override;

private:
    Engine::Color color_ = Engine::Color::White();
    bool raycastTarget_ = true;
};

}  // namespace Widgets
