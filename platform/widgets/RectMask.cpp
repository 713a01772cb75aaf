/*
 * Works out the screen area that masks leave visible, narrowing it step by step as a caller walks
 * down the object tree.
 */
#include "platform/widgets/RectMask.h"

#include <algorithm>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"

REGISTER_COMPONENT(Widgets::RectMask)

namespace Widgets {

std::optional<Engine::Rect> RectMask::ScreenRect() const {
    auto* rect = GetGameObject()->GetRectTransform();
    if (!rect)
        return std::nullopt;
    // The result is the upright box around the corners, so a square mask with side 100 turned by
    // 45 degrees clips to a box about 141 wide.
    Engine::Vector3 corners[4];
    rect->GetWorldCorners(corners);
    float xMin = corners[0].x, xMax = corners[0].x, yMin = corners[0].y, yMax = corners[0].y;
    for (const auto& c : corners) {
        xMin = std::min(xMin, c.x);
        xMax = std::max(xMax, c.x);
        yMin = std::min(yMin, c.y);
        yMax = std::max(yMax, c.y);
    }
    return Engine::Rect::MinMaxRect(xMin, yMin, xMax, yMax);
}

std::optional<Engine::Rect> RectMask::ClipAt(const Engine::GameObject& object,
                                             std::optional<Engine::Rect> clip) {
    for (RectMask* mask : object.GetComponents<RectMask>()) {
        if (!mask->IsEnabled())
            continue;
        std::optional<Engine::Rect> own = mask->ScreenRect();
        if (!own)
            continue;
        // No clip means unlimited, so the first mask's rect is taken whole.
        if (!clip) {
            clip = own;
            continue;
        }
        const float xMin = std::max(clip->XMin(), own->XMin());
        const float yMin = std::max(clip->YMin(), own->YMin());
        // Keeps the size from going negative when the areas do not meet: 0 to 100 against 150 to
        // 200 gives 150 to 150, an empty clip.
        const float xMax = std::max(xMin, std::min(clip->XMax(), own->XMax()));
        const float yMax = std::max(yMin, std::min(clip->YMax(), own->YMax()));
        clip = Engine::Rect::MinMaxRect(xMin, yMin, xMax, yMax);
    }
    return clip;
}

}  // namespace Widgets
