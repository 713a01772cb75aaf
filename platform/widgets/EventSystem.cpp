/*
 * Turns pointer positions and button states into calls on widget handlers. Each button has a press
 * slot shared by the static calls: PointerDown fills it, PointerMove may turn it into a drag, and
 * PointerUp empties it and reports the release, then a drag end or a click. Targets come from
 * RaycastAll, which walks the canvas trees and reverses the hits it collects. The component held
 * by Router feeds the mouse in through RouteMouse at the input step.
 */
#include "platform/widgets/EventSystem.h"

#include <array>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Loop.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/CanvasGroup.h"
#include "platform/widgets/Graphic.h"
#include "platform/widgets/IBeginDragHandler.h"
#include "platform/widgets/IDragHandler.h"
#include "platform/widgets/IEndDragHandler.h"
#include "platform/widgets/IPointerClickHandler.h"
#include "platform/widgets/IPointerDownHandler.h"
#include "platform/widgets/IPointerUpHandler.h"
#include "platform/widgets/RectMask.h"

REGISTER_COMPONENT(Widgets::EventSystem)

namespace Widgets {
namespace {

// What one button remembers between down and up. Objects are held through Ref because handlers run
// in between and may destroy them.
struct Press {
    bool down = false;
    Engine::Vector2 position;
    Engine::Ref<Engine::GameObject> target;
    Engine::Ref<Engine::Component> clickHandler;
    Engine::Ref<Engine::Component> dragHandler;
    bool dragging = false;
    Engine::Vector2 last;
};

// Indexed by the value of InputButton, so the size must cover its highest value, Middle = 2.
std::array<Press, 3>& Presses() {
    static std::array<Press, 3> presses;
    return presses;
}

// The enabled event system that routes the mouse; a second one stays idle.
Engine::Ref<EventSystem>& Router() {
    static Engine::Ref<EventSystem> router;
    return router;
}

// Adds an object's own hits first, then those of its children in order, so a later entry lies
// above an earlier one. The flag and the clip are passed by value: what a group or a mask changes
// holds for its own object and subtree, not for siblings.
void Collect(Engine::GameObject& object, bool raycastsAllowed, std::optional<Engine::Rect> clip,
             const Engine::Vector2& point, std::vector<RaycastResult>& hits) {
    if (!object.ActiveInHierarchy())
        return;
    clip = RectMask::ClipAt(object, clip);
    // Nothing below a mask takes a point outside it.
    if (!RectMask::Inside(clip, point))
        return;
    // On the way down raycasts are only ever switched off; a nested group that blocks raycasts
    // does not switch them on again.
    for (CanvasGroup* group : object.GetComponents<CanvasGroup>()) {
        if (group->IsEnabled() && !group->BlocksRaycasts())
            raycastsAllowed = false;
    }
    if (raycastsAllowed) {
        for (Graphic* graphic : object.GetComponents<Graphic>()) {
            if (graphic->IsRaycastTarget() && graphic->IsActiveAndEnabled() &&
                graphic->ContainsScreenPoint(point)) {
                hits.push_back(RaycastResult{graphic, &object});
            }
        }
    }
    for (auto& child : object.Children())
        Collect(*child, raycastsAllowed, clip, point, hits);
}

/// The nearest active, enabled component on the object or above it that is a T.
template <class T>
Engine::Component* FindHandler(Engine::GameObject* object) {
    // The result stays a Component so that it can be kept in a Ref and compared by address;
    // callers cast it to the handler interface again.
    for (Engine::GameObject* o = object; o; o = o->Parent()) {
        for (auto& c : o->Components()) {
            if (c->IsActiveAndEnabled() && dynamic_cast<T*>(c.get()))
                return c.get();
        }
    }
    return nullptr;
}

Engine::GameObject* TopmostTarget(const Engine::Vector2& point) {
    auto hits = EventSystem::RaycastAll(point);
    return hits.empty() ? nullptr : hits.front().gameObject;
}

}  // namespace

std::vector<RaycastResult> EventSystem::RaycastAll(const Engine::Vector2& screenPoint) {
    std::vector<RaycastResult> hits;
    for (Canvas* canvas : Canvas::RootCanvases()) {
        bool allowed = CanvasGroup::AllowsRaycasts(*canvas->GetGameObject());
        Collect(*canvas->GetGameObject(), allowed, std::nullopt, screenPoint, hits);
    }
    // Collected bottom to top, returned topmost first.
    return {hits.rbegin(), hits.rend()};
}

bool EventSystem::IsPointerOverUI(const Engine::Vector2& screenPoint) {
    return !RaycastAll(screenPoint).empty();
}

bool EventSystem::IsPointerOverGameObject() {
    return IsPointerOverUI(Engine::Input::MousePosition());
}

void EventSystem::PointerDown(const Engine::Vector2& screenPoint, InputButton button) {
    Press& press = Presses()[static_cast<std::size_t>(button)];
    Engine::GameObject* target = TopmostTarget(screenPoint);
    // The slot is filled before the handler runs. A press on nothing is recorded too, but without
    // handlers, so later moves and the release find nothing to call.
    press = Press{true,
                  screenPoint,
                  target,
                  target ? FindHandler<IPointerClickHandler>(target) : nullptr,
                  target ? FindHandler<IDragHandler>(target) : nullptr,
                  false,
                  screenPoint};
    if (!target)
        return;
    PointerEventData event{screenPoint, screenPoint, button, target, {}};
    if (auto* handler = FindHandler<IPointerDownHandler>(target)) {
        dynamic_cast<IPointerDownHandler*>(handler)->OnPointerDown(event);
    }
}

void EventSystem::PointerUp(const Engine::Vector2& screenPoint, InputButton button) {
    PointerMove(screenPoint, button);  // the last stretch of a drag
    // Copied after the move, which may have started a drag, and emptied before the release
    // handlers run, so a new press begun by one of them is not wiped here.
    Press press = Presses()[static_cast<std::size_t>(button)];
    Presses()[static_cast<std::size_t>(button)] = Press{};
    if (!press.down || !press.target)
        return;
    Engine::GameObject* current = TopmostTarget(screenPoint);
    PointerEventData event{screenPoint, press.position, button, current, {}};
    if (auto* handler = FindHandler<IPointerUpHandler>(press.target.Get())) {
        dynamic_cast<IPointerUpHandler*>(handler)->OnPointerUp(event);
    }
    if (press.dragging) {
        if (auto* end = dynamic_cast<IEndDragHandler*>(press.dragHandler.Get()))
            end->OnEndDrag(event);
        return;  // a drag is no click
    }
    // The up handler may have destroyed or disabled what was pressed.
    Engine::Component* click = press.clickHandler.Get();
    // Handlers are compared, not hit objects: a press on a button's label and a release on its
    // background both lead up to the same click handler, so this counts as a click.
    if (!click || !current || FindHandler<IPointerClickHandler>(current) != click)
        return;
    dynamic_cast<IPointerClickHandler*>(click)->OnPointerClick(event);
}

void EventSystem::PointerMove(const Engine::Vector2& screenPoint, InputButton button) {
    Press& press = Presses()[static_cast<std::size_t>(button)];
    if (!press.down || screenPoint == press.last)
        return;
    if (!press.dragging) {
        // The distance counts from the press, and last stays there until the drag starts. Pressed
        // at x 100, a move to 106 does nothing; a further move to 112 begins the drag, and the
        // first OnDrag gets a delta of 12.
        if (!press.dragHandler || Engine::Vector2::Distance(screenPoint, press.position) < DragThreshold)
            return;
        press.dragging = true;
        press.clickHandler.Reset();
        PointerEventData begin{screenPoint, press.position, button, TopmostTarget(screenPoint), {}};
        if (auto* handler = dynamic_cast<IBeginDragHandler*>(press.dragHandler.Get()))
            handler->OnBeginDrag(begin);
    }
    PointerEventData event{screenPoint, press.position, button, TopmostTarget(screenPoint),
                           screenPoint - press.last};
    press.last = screenPoint;
    // The handler may have gone with the begin.
    if (auto* handler = dynamic_cast<IDragHandler*>(press.dragHandler.Get()))
        handler->OnDrag(event);
}

void EventSystem::ResetPresses() {
    Presses() = {};
}

void EventSystem::RouteMouse() {
    Engine::Vector2 position = Engine::Input::MousePosition();
    for (int b = 0; b < 3; ++b) {
        // A down and an up in the same frame both run, in that order, so a quick click is not
        // lost. The down needs no move, as the press starts at this very position.
        if (Engine::Input::GetMouseButtonDown(b))
            PointerDown(position, static_cast<InputButton>(b));
        else
            PointerMove(position, static_cast<InputButton>(b));
        if (Engine::Input::GetMouseButtonUp(b))
            PointerUp(position, static_cast<InputButton>(b));
    }
}

void EventSystem::OnEnable() {
    if (Router())
        return;
    Router() = this;
    inputStep_ = Engine::Loop::AddInputStep([] { RouteMouse(); });
}

void EventSystem::OnDisable() {
    // An idle system added no input step, so only the router removes one and gives up the role.
    if (Router().Get() != this)
        return;
    Engine::Loop::RemoveInputStep(inputStep_);
    inputStep_ = 0;
    Router().Reset();
}

}  // namespace Widgets
