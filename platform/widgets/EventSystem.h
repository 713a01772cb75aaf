#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "platform/widgets/PointerEventData.h"

namespace Widgets {

class Graphic;

/// One widget under a screen point.
struct RaycastResult {
    Graphic* graphic = nullptr;
    Engine::GameObject* gameObject = nullptr;
};

/// Routes pointer presses to the widgets. A press goes to the topmost raycast target under the pointer
/// (the last one drawn): its object, or the nearest object above it, that handles pointer-down gets it.
/// The release goes to the pointer-up handler of the pressed object, wherever the pointer is then, and a
/// click follows when the click handler under the release is the one under the press. A pressed pointer that
/// moves `DragThreshold` pixels or more starts a drag: the nearest drag handler above the pressed widget gets
/// the begin, every movement and the end at the release, and the press no longer clicks. Each of the three
/// pointer buttons is tracked on its own and reported with its id.
///
/// While an enabled EventSystem exists, the mouse buttons of `Engine::Input` are routed at the input step of
/// each frame; the touch kit can route fingers through the static calls instead.
class EventSystem : public Engine::Component {
public:
    /// Every raycast-target graphic under the screen point, topmost first.
    static std::vector<RaycastResult> RaycastAll(const Engine::Vector2& screenPoint);
    /// Whether a widget that takes pointer hits lies under the screen point.
    static bool IsPointerOverUI(const Engine::Vector2& screenPoint);
    /// The same for the mouse pointer's position.
    static bool IsPointerOverGameObject();

    static void PointerDown(const Engine::Vector2& screenPoint, InputButton button);
    static void PointerUp(const Engine::Vector2& screenPoint, InputButton button);
    /// The pointer of a held button moved to a screen point.
    static void PointerMove(const Engine::Vector2& screenPoint, InputButton button);
    /// Screen pixels a pressed pointer moves before its press becomes a drag.
    static constexpr float DragThreshold = 10.0f;
    /// Forgets every press (tests).
    static void ResetPresses();

    void OnEnable() override;
    void OnDisable() override;

private:
    static void RouteMouse();
    int inputStep_ = 0;
};

}  // namespace Widgets
