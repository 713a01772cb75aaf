#pragma once

namespace Render {

/// GLSL ES 3.00-style sources, without the version line (the window gives it). Vertex attributes sit at
/// fixed locations: 0 position, 1 normal, 2 uv, 3 colour, 4 number (the 2-D pass: 0 position, 1 uv,
/// 2 colour).
struct ShaderSources {
    /// The voxel chunk: per-vertex colour holds the face state (alpha 1 coloured, 0 < alpha < 1 not coloured,
    /// all channels 0 highlighted); the number is drawn inside the face from the digit atlas using the
    /// face-local uv (0..1, u to the right and v upwards as the face is seen from outside). Built in
    /// variants: as is, for axis faces whose light comes as the uniform uFaceLight, or with PER_VERTEX_LIGHT
    /// defined, lit from the vertex normals, for any other triangle; and with NO_NUMBERS defined for
    /// materials whose numbers are greyed out wholly (a software rasteriser pays the digit lookup on every
    /// pixel otherwise).
    static const char* const VoxelChunkVertex;
    static const char* const VoxelChunkFragment;
    /// Vertex colour times the material colour "_Color", lit.
    static const char* const StandardVertex;
    static const char* const StandardFragment;
    /// Screen-space quads: texture times vertex colour.
    static const char* const UiVertex;
    static const char* const UiFragment;
};

}  // namespace Render
