#pragma once

#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/math/Math.h"

namespace Widgets {

/// The pointer's buttons; a finger counts as the primary one.
enum class InputButton { Left = 0, Right = 1, Middle = 2 };

/// One pointer event as the handlers get it.
struct PointerEventData {
    /// Screen pixels, origin bottom-left.
    Engine::Vector2 position;
    /// Where the press began.
    Engine::Vector2 pressPosition;
    InputButton button = InputButton::Left;
    /// The object the topmost hit belongs to (empty when the pointer hit no widget).
    Engine::Ref<Engine::GameObject> target;
    /// For drags: how far the pointer moved since the last drag event, in screen pixels.
    Engine::Vector2 delta;
};

}  // namespace Widgets
