/*
 * Fits root canvases to the screen by setting their scale, pivot, size and position. Enabling,
 * LateUpdate and RootCanvases all lead to UpdateLayout, which remembers the screen size and scale
 * it last used and returns early while they are unchanged.
 */
#include "platform/widgets/Canvas.h"

#include "platform/base/Log.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/FindObjects.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Screen.h"
#include "platform/widgets/CanvasScaler.h"

REGISTER_COMPONENT(Widgets::Canvas)

namespace Widgets {

bool Canvas::IsRootCanvas() const {
    for (const Engine::GameObject* o = GetGameObject()->Parent(); o; o = o->Parent()) {
        for (Canvas* canvas : o->GetComponents<Canvas>()) {
            if (canvas->IsEnabled())
                return false;
        }
    }
    return true;
}

// The climb keeps overwriting the candidate, so the topmost enabled canvas wins and a nested
// canvas reports its root's factor.
float Canvas::ScaleFactor() const {
    const Canvas* root = this;
    for (const Engine::GameObject* o = GetGameObject()->Parent(); o; o = o->Parent()) {
        if (auto* canvas = o->GetComponent<Canvas>(); canvas && canvas->IsEnabled())
            root = canvas;
    }
    auto* scaler = root->GetComponent<CanvasScaler>();
    if (!scaler || !scaler->IsEnabled())
        return 1.0f;
    return scaler->ScaleFactorFor(static_cast<float>(Engine::Screen::Width()),
                                  static_cast<float>(Engine::Screen::Height()));
}

void Canvas::UpdateLayout() {
    if (!IsRootCanvas())
        return;
    auto* rect = GetGameObject()->GetRectTransform();
    if (!rect) {
        // The value -2 marks the error as logged, so it is not repeated each frame. It matches no
        // screen width, so a rect transform added later still gets laid out.
        if (laidOutWidth_ != -2)
            Base::Log::Error("Canvas '" + ObjectName() + "' needs a rect transform");
        laidOutWidth_ = -2;
        return;
    }
    int width = Engine::Screen::Width();
    int height = Engine::Screen::Height();
    float scale = ScaleFactor();
    if (width == laidOutWidth_ && height == laidOutHeight_ && scale == laidOutScale_)
        return;
    laidOutWidth_ = width;
    laidOutHeight_ = height;
    laidOutScale_ = scale;
    rect->SetLocalScale(Engine::Vector3(scale, scale, 1.0f));
    rect->SetPivot(Engine::Vector2(0.5f, 0.5f));
    // Divided by the scale because the local scale multiplies it back: a 1080 x 2400 screen at 1.5
    // gets a size of 720 x 1600.
    rect->SetSizeDelta(
        Engine::Vector2(static_cast<float>(width) / scale, static_cast<float>(height) / scale));
    rect->SetPosition(
        Engine::Vector3(static_cast<float>(width) * 0.5f, static_cast<float>(height) * 0.5f, 0.0f));
}

std::vector<Canvas*> Canvas::RootCanvases() {
    std::vector<Canvas*> roots;
    for (Canvas* canvas : Engine::FindObjectsOfType<Canvas>()) {
        if (!canvas->IsActiveAndEnabled() || !canvas->IsRootCanvas())
            continue;
        // Done here too, so callers get a current layout without waiting for LateUpdate.
        canvas->UpdateLayout();
        roots.push_back(canvas);
    }
    return roots;
}

}  // namespace Widgets
