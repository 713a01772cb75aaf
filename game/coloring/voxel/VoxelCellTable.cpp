/*
 * Sizes the block directory of a grid and fills its cells, appending 512 zeroed cells when a block
 * gets its first voxel.
 */
#include "game/coloring/voxel/VoxelCellTable.h"

#include <algorithm>

namespace {

int ClampSize(int size) {
    return std::clamp(size, 0, 256);
}
int Blocks(int size) {
    // Rounds up: 9 cells need 2 blocks.
    return (size + 7) / 8;
}

}  // namespace

VoxelCellTable::VoxelCellTable(int sizeX, int sizeY, int sizeZ)
    : sizeX_(ClampSize(sizeX)),
      sizeY_(ClampSize(sizeY)),
      sizeZ_(ClampSize(sizeZ)),
      blocksX_(Blocks(sizeX_)),
      blocksY_(Blocks(sizeY_)),
      directory_(static_cast<std::size_t>(blocksX_) * blocksY_ * Blocks(sizeZ_), 0) {}

void VoxelCellTable::Set(int x, int y, int z, int index) {
    if (!Inside(x, y, z))
        return;
    std::int32_t& block = directory_[Block(x, y, z)];
    if (block == 0) {
        cells_.resize(cells_.size() + BlockCells, 0);
        // Counted after the resize, so the first block gets 1 and 0 keeps meaning none.
        block = static_cast<std::int32_t>(cells_.size() / BlockCells);
    }
    cells_[static_cast<std::size_t>(block - 1) * BlockCells + Cell(x, y, z)] = index + 1;
}
