/*
 * Gives drawn widgets their screen geometry, the pointer hit test and the reading of their shared
 * fields.
 */
#include "platform/widgets/Graphic.h"

#include "platform/engine/FieldReader.h"
#include "platform/engine/GameObject.h"

namespace Widgets {

Engine::RectTransform* Graphic::GetRectTransform() const {
    return GetGameObject()->GetRectTransform();
}

void Graphic::GetScreenCorners(Engine::Vector2 (&corners)[4]) const {
    Engine::Vector3 world[4];
    if (auto* rect = GetRectTransform()) {
        rect->GetWorldCorners(world);
    } else {
        // Without a rect transform the four corners collapse into the object's position.
        Engine::Vector3 p = GetTransform()->Position();
        for (auto& corner : world)
            corner = p;
    }
    for (int i = 0; i < 4; ++i)
        corners[i] = Engine::Vector2(world[i].x, world[i].y);
}

bool Graphic::ContainsScreenPoint(const Engine::Vector2& point) const {
    auto* rect = GetRectTransform();
    if (!rect)
        return false;
    // Testing in the rect's local space follows its rotation and scale, which a box around the
    // screen corners would not. The point borrows the rect's own z so that the rect's depth adds
    // no offset.
    Engine::Vector3 local =
        rect->InverseTransformPoint(Engine::Vector3(point.x, point.y, rect->Position().z));
    return rect->GetRect().Contains(Engine::Vector2(local.x, local.y));
}

void Graphic::Deserialize(Engine::FieldReader& fields) {
    fields.Read("color", color_);
    fields.Read("raycastTarget", raycastTarget_);
}

}  // namespace Widgets
