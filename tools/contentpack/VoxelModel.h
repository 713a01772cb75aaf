#pragma once

#include <cstdint>
#include <functional>
#include <utility>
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

    /// A model filled cell by cell, x fastest: `paint` returns a cell's palette index, or -1 for empty.
    static VoxelModel Fill(int sx, int sy, int sz, std::vector<Engine::Color32> palette,
                           const std::function<int(int x, int y, int z)>& paint) {
        VoxelModel m;
        m.sizeX = sx;
        m.sizeY = sy;
        m.sizeZ = sz;
        m.palette = std::move(palette);
        for (int z = 0; z < sz; ++z) {
            for (int y = 0; y < sy; ++y) {
                for (int x = 0; x < sx; ++x) {
                    const int p = paint(x, y, z);
                    if (p >= 0) {
                        m.cells.push_back({static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y),
                                           static_cast<std::uint8_t>(z), static_cast<std::uint8_t>(p)});
                    }
                }
            }
        }
        return m;
    }
};

}  // namespace ContentPack
