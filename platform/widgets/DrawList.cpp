#include "platform/widgets/DrawList.h"

#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/CanvasGroup.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"

namespace Widgets {
namespace {

void CollectFrom(const Engine::GameObject& object, float alpha, std::vector<DrawItem>& items) {
    if (!object.ActiveInHierarchy())
        return;
    for (CanvasGroup* group : object.GetComponents<CanvasGroup>()) {
        if (group->IsEnabled())
            alpha *= group->GetAlpha();
    }
    if (alpha <= 0.0f)
        return;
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
            item.fontPixels = item.text->GetFontSize() * scale.y;
        }
        items.push_back(item);
    }
    for (auto& child : object.Children())
        CollectFrom(*child, alpha, items);
}

}  // namespace

std::vector<DrawItem> DrawList::Collect() {
    std::vector<DrawItem> items;
    for (Canvas* canvas : Canvas::RootCanvases()) {
        const Engine::GameObject& root = *canvas->GetGameObject();
        float above = root.Parent() ? CanvasGroup::AlphaOf(*root.Parent()) : 1.0f;
        CollectFrom(root, above, items);
    }
    return items;
}

}  // namespace Widgets
