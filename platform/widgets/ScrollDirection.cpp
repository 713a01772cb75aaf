/*
 * Pins a rect to its parent's start edge through anchors, pivot and offsets, so one start and
 * length pair serves both axes.
 */
#include "platform/widgets/ScrollDirection.h"

#include "platform/engine/RectTransform.h"

namespace Widgets {

void PlaceAlong(Engine::RectTransform& rect, ScrollDirection direction, float start, float length) {
    using Engine::Vector2;
    if (direction == ScrollDirection::Vertical) {
        rect.SetAnchorMin(Vector2(0.0f, 1.0f));
        rect.SetAnchorMax(Vector2(1.0f, 1.0f));
        rect.SetPivot(Vector2(0.5f, 1.0f));
        rect.SetSizeDelta(Vector2(0.0f, length));
        // The y axis points up, so a start of 40 becomes -40, below the top edge.
        rect.SetAnchoredPosition(Vector2(0.0f, -start));
    } else {
        rect.SetAnchorMin(Vector2(0.0f, 0.0f));
        rect.SetAnchorMax(Vector2(0.0f, 1.0f));
        rect.SetPivot(Vector2(0.0f, 0.5f));
        rect.SetSizeDelta(Vector2(length, 0.0f));
        rect.SetAnchoredPosition(Vector2(start, 0.0f));
    }
}

}  // namespace Widgets
