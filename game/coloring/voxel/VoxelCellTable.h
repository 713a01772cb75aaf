#pragma once

#include <cstdint>
#include <vector>

/// Voxel indices by grid cell, for grids of up to 256 cells per axis. Cells are kept in blocks of 8 x 8 x 8
/// made only where voxels are, so lookups take constant time and memory follows the occupied part of the
/// grid. Cells outside the grid and empty cells hold no voxel.
class VoxelCellTable {
public:
    VoxelCellTable() = default;
    /// A table for a grid of this size (each axis clamped to 0..256).
    VoxelCellTable(int sizeX, int sizeY, int sizeZ);

    /// The voxel index at the cell, or -1 when the cell is empty or outside the grid.
    int Find(int x, int y, int z) const {
        if (!Inside(x, y, z))
            return -1;
        const std::int32_t block = directory_[Block(x, y, z)];
        if (block == 0)
            return -1;
        return cells_[static_cast<std::size_t>(block - 1) * BlockCells + Cell(x, y, z)] - 1;
    }

    /// Asks the processor to fetch the cells around one (its own and those above and below in z) ahead of
    /// lookups there.
    void Prefetch(int x, int y, int z) const {
        if (!Inside(x, y, z))
            return;
        const std::int32_t block = directory_[Block(x, y, z)];
        if (block == 0)
            return;
        const std::int32_t* cells = &cells_[static_cast<std::size_t>(block - 1) * BlockCells];
        const std::size_t cell = Cell(x, y, z);
        __builtin_prefetch(cells + cell);
        __builtin_prefetch(cells + ((cell + 64) & (BlockCells - 1)));
        __builtin_prefetch(cells + ((cell - 64) & (BlockCells - 1)));
    }

    /// Puts a voxel index in a cell inside the grid, replacing what was there; cells outside are ignored.
    void Set(int x, int y, int z, int index);

private:
    static constexpr int BlockEdge = 8;
    static constexpr std::size_t BlockCells = BlockEdge * BlockEdge * BlockEdge;

    bool Inside(int x, int y, int z) const {
        return static_cast<unsigned>(x) < static_cast<unsigned>(sizeX_) &&
               static_cast<unsigned>(y) < static_cast<unsigned>(sizeY_) &&
               static_cast<unsigned>(z) < static_cast<unsigned>(sizeZ_);
    }
    std::size_t Block(int x, int y, int z) const {
        return static_cast<std::size_t>(x >> 3) +
               static_cast<std::size_t>(blocksX_) *
                   (static_cast<std::size_t>(y >> 3) +
                    static_cast<std::size_t>(blocksY_) * static_cast<std::size_t>(z >> 3));
    }
    static std::size_t Cell(int x, int y, int z) {
        return static_cast<std::size_t>((x & 7) | ((y & 7) << 3) | ((z & 7) << 6));
    }

    int sizeX_ = 0, sizeY_ = 0, sizeZ_ = 0;
    int blocksX_ = 0, blocksY_ = 0;
    std::vector<std::int32_t> directory_;  ///< block number + 1 per block of the grid; 0: no voxel there
    std::vector<std::int32_t> cells_;      ///< the made blocks back to back; voxel index + 1, 0 when empty
};
