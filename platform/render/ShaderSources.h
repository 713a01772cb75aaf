#pragma once

namespace Render {

/// GLSL ES 3.00-style sources, without the version line (the window gives it). Vertex attributes sit at
/// fixed locations: 0 position, 1 normal, 2 uv, 3 colour, 4 number (the 2-D pass: 0 position, 1 uv,
/// 2 colour).
struct ShaderSources {
    /// Vertex colour times the material colour "_Color", lit.
    static const char* const StandardVertex;
    static const char* const StandardFragment;
    /// Screen-space quads: texture times vertex colour.
    static const char* const UiVertex;
    static const char* const UiFragment;
};

}  // namespace Render
