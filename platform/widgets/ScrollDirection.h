#pragma once

#include <array>
#include <string_view>

namespace Engine {
class RectTransform;
}

namespace Widgets {

/// The axis a scrolling view moves its content along.
enum class ScrollDirection { Vertical, Horizontal };
inline constexpr std::array<std::string_view, 2> ScrollDirectionNames = {"Vertical", "Horizontal"};

/// Lays a rect out along the direction inside its parent: `length` long, as wide as the parent across, its
/// start edge `start` from the parent's top edge (downwards) or left edge (rightwards). A negative start
/// moves it back past that edge, as scrolled content is.
void PlaceAlong(Engine::RectTransform& rect, ScrollDirection direction, float start, float length);

}  // namespace Widgets
