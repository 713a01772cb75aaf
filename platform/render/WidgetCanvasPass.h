#pragma once

#include "platform/render/CanvasPass.h"

namespace Render {

/// Draws the widgets' canvases: every image as its sprite tinted by its colour (simple or sliced) or, without
/// a sprite, as a quad of its colour, and every text in its rect (colour tags in its colours), in the
/// widgets' drawing order, each clipped by the masks above it.
class WidgetCanvasPass : public CanvasPass {
public:
    void DrawCanvases(UiPainter& painter) override;
};

}  // namespace Render
