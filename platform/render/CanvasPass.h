#pragma once

namespace Render {

class UiPainter;

/// The screen-space UI, drawn by the GL renderer once per frame after every camera's 3-D pass. The widgets
/// layer implements it over its canvases: each screen-space canvas, in hierarchy order, draws its images
/// and texts through the painter (already begun on the whole screen; the renderer ends it).
class CanvasPass {
public:
    virtual ~CanvasPass() = default;
    virtual void DrawCanvases(UiPainter& painter) = 0;
};

}  // namespace Render
