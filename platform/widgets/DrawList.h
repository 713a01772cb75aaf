#pragma once

#include <array>
#include <optional>
#include <vector>

#include "platform/math/Math.h"

namespace Widgets {

class Image;
class Text;

/// One thing to draw: an image or a text with its screen corners (bottom-left, top-left, top-right,
/// bottom-right) and its colour with the alpha of its canvas groups applied.
struct DrawItem {
    const Image* image = nullptr;
    const Text* text = nullptr;
    std::array<Engine::Vector2, 4> corners;
    Engine::Color color;
    /// For texts: the font size in screen pixels.
    float fontPixels = 0.0f;
    /// The screen rect it shows in, when a mask above it clips it.
    std::optional<Engine::Rect> clip;
    /// Screen pixels per design pixel along the rect's x and y (a sliced image's border scales with it).
    Engine::Vector2 pixelScale = Engine::Vector2(1.0f, 1.0f);
};

/// What the canvases show this frame, in drawing order: every root canvas in hierarchy order, and within it
/// every enabled image and text on an active object, depth-first (an object before its children), leaving
/// out what is fully transparent and what a mask clips away entirely.
class DrawList {
public:
    static std::vector<DrawItem> Collect();
};

}  // namespace Widgets
