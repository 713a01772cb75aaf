#pragma once

#include <memory>

#include "tools/contentpack/VoxelModel.h"

namespace Engine {
class Mesh;
}

namespace ModelGen {

/// Turns a voxel model into one mesh for a diorama scene: every side of a cell that faces an empty cell (or
/// the grid's edge), with the sides of one colour that lie in one plane merged into rectangles, coloured by
/// vertex from the palette and wound clockwise seen from outside. A cell is `unit` world units wide and the
/// model's bottom centre sits at the origin. The mesh carries no normals: each face's own is the one the
/// renderer works out.
class DioramaMeshBuilder {
public:
    static std::shared_ptr<Engine::Mesh> Build(const ContentPack::VoxelModel& model, float unit);

    /// The model with `factor` x `factor` x `factor` cells made one: filled when at least half of them are,
    /// in the colour most of its filled cells have (the lowest palette index on a tie).
    static ContentPack::VoxelModel Downsample(const ContentPack::VoxelModel& model, int factor);
};

}  // namespace ModelGen
