#pragma once

#include "platform/math/Color.h"

/// A voxel face's state as the vertex colours of its chunk carry it: the alpha tells a coloured face from
/// one not coloured yet, and a face of the selected palette (highlighted, not coloured either) has all four
/// channels at zero. The voxel chunk shader tells the states apart by these same values, which it is given
/// from here (VoxelChunkShader); they must stay in this order, highest first.
struct VoxelFaceState {
    static constexpr float ColoredAlpha = 1.0f;
    static constexpr float NotColoredAlpha = 0.5f;
    static constexpr float HighlightedAlpha = 0.0f;

    static constexpr Engine::Color Highlighted() { return Engine::Color(0.0f, 0.0f, 0.0f, HighlightedAlpha); }
};
