#pragma once

#include <optional>

#include "platform/engine/Component.h"
#include "platform/math/Rect.h"

namespace Widgets {

/// Clips the widgets below its object to the object's rect: what lies outside is neither drawn nor hit by
/// the pointer. Masks inside masks clip to the overlap of their rects. List and paging views clip their
/// content with one.
class RectMask : public Engine::Component {
public:
    /// The object's rect on the screen (the bounds of its corners), or none without a rect transform.
    std::optional<Engine::Rect> ScreenRect() const;

    /// The overlap of `clip` (none: the whole screen) with the rects of the enabled masks on `object`.
    static std::optional<Engine::Rect> ClipAt(const Engine::GameObject& object,
                                              std::optional<Engine::Rect> clip);
    /// Whether a screen point lies inside a clip (every point does without one).
    static bool Inside(const std::optional<Engine::Rect>& clip, const Engine::Vector2& point) {
        return !clip || clip->Contains(point);
    }
};

}  // namespace Widgets
