/*
 * Flattens the widget trees into one list whose order is the drawing order. Collect starts a
 * recursive walk at each root canvas, and alpha and clip are passed down by value, so children
 * inherit them while siblings do not affect each other.
 */
#include "platform/widgets/DrawList.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/CanvasGroup.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RectMask.h"
#include "platform/widgets/Text.h"

namespace Widgets {
namespace {

// Tests the box around the four corners, so a rotated graphic is kept when only its box touches
// the clip.
bool ClippedAway(const DrawItem& item) {
    if (!item.clip)
        return false;
    Engine::Rect bounds =
        Engine::Rect::MinMaxRect(item.corners[0].x, item.corners[0].y, item.corners[0].x, item.corners[0].y);
    for (const auto& c : item.corners) {
        bounds = Engine::Rect::MinMaxRect(std::min(bounds.XMin(), c.x), std::min(bounds.YMin(), c.y),
                                          std::max(bounds.XMax(), c.x), std::max(bounds.YMax(), c.y));
    }
    return !bounds.Overlaps(*item.clip);
}

void CollectFrom(const Engine::GameObject& object, float alpha, std::optional<Engine::Rect> clip,
                 std::vector<DrawItem>& items) {
    if (!object.ActiveInHierarchy())
        return;
    for (CanvasGroup* group : object.GetComponents<CanvasGroup>()) {
        if (group->IsEnabled())
            alpha *= group->GetAlpha();
    }
    // Further groups only multiply this product, so nothing below could become visible and the
    // whole subtree is skipped.
    if (alpha <= 0.0f)
        return;
    // Updated before the graphics loop, so the result holds for this object's own graphics as well
    // as its children.
    clip = RectMask::ClipAt(object, clip);
    for (Graphic* graphic : object.GetComponents<Graphic>()) {
        if (!graphic->IsEnabled())
            continue;
        DrawItem item;
        item.image = dynamic_cast<const Image*>(graphic);
        item.text = dynamic_cast<const Text*>(graphic);
        if (!item.image && !item.text)
            continue;
        item.color = graphic->GetColor();
        item.color.a *= alpha;
        if (item.color.a <= 0.0f)
            continue;
        Engine::Vector2 corners[4];
        graphic->GetScreenCorners(corners);
        for (int i = 0; i < 4; ++i)
            item.corners[static_cast<std::size_t>(i)] = corners[i];
        const Engine::Vector3 scale = graphic->GetTransform()->LossyScale();
        item.pixelScale = Engine::Vector2(std::fabs(scale.x), std::fabs(scale.y));
        if (item.text) {
            if (item.text->GetText().empty())
                continue;
            // A font size of 30 under a y scale of 1.5 gives 45 pixels.
            item.fontPixels = item.text->GetFontSize() * scale.y;
        }
        item.clip = clip;
        if (!ClippedAway(item))
            items.push_back(item);
    }
    for (auto& child : object.Children())
        CollectFrom(*child, alpha, clip, items);
}

}  // namespace

std::vector<DrawItem> DrawList::Collect() {
    std::vector<DrawItem> items;
    for (Canvas* canvas : Canvas::RootCanvases()) {
        const Engine::GameObject& root = *canvas->GetGameObject();
        // Starts at the parent because CollectFrom applies the root's own groups; starting at the
        // root would count them twice, turning 0.5 into 0.25.
        float above = root.Parent() ? CanvasGroup::AlphaOf(*root.Parent()) : 1.0f;
        CollectFrom(root, above, std::nullopt, items);
    }
    return items;
}

}  // namespace Widgets
