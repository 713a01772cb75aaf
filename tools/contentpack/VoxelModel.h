#pragma once

#include <cstdint>
#include <vector>

#include "platform/math/Color32.h"

namespace ContentPack {

/// A voxel model in the engine's axes (x right, y up, z forward): the grid size, a palette and the filled
/// cells, each naming a palette entry.
struct VoxelModel {
    struct Cell {
        std::uint8_t x = 0;
        std::uint8_t y = 0;
        std::uint8_t z = 0;
        std::uint8_t paletteIndex = 0;
    };

    int sizeX = 0;
    int sizeY = 0;
    int sizeZ = 0;
    std::vector<Engine::Color32> palette;
    std::vector<Cell> cells;
};

}  // namespace ContentPack
