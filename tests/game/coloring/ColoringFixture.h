#pragma once

#include <functional>
#include <string>

#include "game/coloring/voxel/VoxelColoringObject.h"
#include "platform/engine/RaycastHit.h"
#include "tests/support/EngineTest.h"
#include "tools/contentpack/VoxelModel.h"

namespace ColoringTests {

using Voxel = VoxelColoringStructure::Voxel;

/// A model of a grid, each cell filled with the palette index `paint` gives (-1: empty).
ContentPack::VoxelModel Grid(int sx, int sy, int sz, int colours,
                             const std::function<int(int x, int y, int z)>& paint);

/// Builds colouring objects the way the content tool does, into the test's own resources, and places them.
class ColoringTest : public TestSupport::EngineTest {
protected:
    ColoringTest();

    /// Writes the model's template to resources/Models/<name>.json and places a copy named <name> (as the
    /// colouring state names it); not set up.
    VoxelColoringObject* Place(const ContentPack::VoxelModel& model, const std::string& name = "Model",
                               std::size_t maxChunkVertices = 65536);
    /// Place, then Setup.
    VoxelColoringObject* Make(const ContentPack::VoxelModel& model, const std::string& name = "Model",
                              std::size_t maxChunkVertices = 65536);

    /// A hit as a ray cast reports it, on a chunk's collider.
    static Engine::RaycastHit HitOn(VoxelColoringObject* o, Engine::Vector3 point, Engine::Vector3 normal,
                                    int chunk = 0);
    /// A hit on the top face of a cell, for an object set up at the origin.
    static Engine::RaycastHit TopOf(VoxelColoringObject* o, int x, int y, int z);
    /// A hit at the centre of one of a voxel's faces, on its chunk's collider.
    static Engine::RaycastHit HitOnFace(VoxelColoringObject* o, const Voxel& v, std::size_t face = 0);
    /// A hit from a real ray cast straight down at the centre of a cell's top (the top must be open).
    static Engine::RaycastHit CastDownAt(VoxelColoringObject* o, int x, int y, int z);

    /// The colour of a voxel's first face's first vertex in the working arrays.
    static Engine::Color FaceColor(const VoxelColoringObject* o, const Voxel& v, std::size_t face = 0);
    static const Voxel& At(const VoxelColoringObject* o, int x, int y, int z);
    /// The record's entries, in order.
    static std::vector<int> Record(const VoxelColoringObject* o);
    static std::vector<int> Counts(const VoxelColoringObject* o);

    std::filesystem::path resources;
};

}  // namespace ColoringTests
