#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/coloring/voxel/VoxelColoringStructure.h"
#include "tools/contentpack/VoxelModel.h"

namespace Engine {
class Mesh;
}

namespace ContentPack {

/// The chunk meshes of a model and its voxels as the colouring content records them. The voxels' face lists
/// point into `faceStorage`, so the whole is moved, never copied.
struct ChunkMeshes {
    ChunkMeshes() = default;
    ChunkMeshes(ChunkMeshes&&) = default;
    ChunkMeshes& operator=(ChunkMeshes&&) = default;
    ChunkMeshes(const ChunkMeshes&) = delete;
    ChunkMeshes& operator=(const ChunkMeshes&) = delete;

    VoxelColoringStructure::Size size;
    std::vector<Engine::Color32> palette;
    std::vector<std::shared_ptr<Engine::Mesh>> chunks;
    std::vector<VoxelColoringStructure::Voxel> voxels;
    std::vector<std::uint16_t> faceStorage;
};

/// Builds the chunk meshes of a voxel model. Every side of a voxel that touches an empty cell (or the grid's
/// edge) becomes a face of four vertices, wound clockwise seen from outside so its geometric normal points
/// out, with the outward normal, a face-local uv (0..1 over the face, upright seen from outside), the
/// palette colour and the face's number (palette index + 1, as the player reads it). Voxels without a
/// visible face are left out, and so are the palette colours that only such voxels (or none) use: the
/// palette keeps the rest in order and the voxels' indices follow. Voxels go in (y, z, x) order, and a new
/// chunk starts whenever the next voxel's faces would take the chunk past its vertex limit, so every voxel's
/// faces lie in one chunk.
class ChunkMeshBuilder {
public:
    static constexpr std::size_t MaxChunkVertices = 65536;
    static constexpr std::size_t MaxChunks = 256;

    /// Null with the reason when the model breaks the content's limits (grid over 256 per axis, more than
    /// 256 palette colours, a cell outside the grid or used twice, a palette index outside the palette, more
    /// than 256 chunks).
    static std::optional<ChunkMeshes> Build(const VoxelModel& model, std::string& error,
                                            std::size_t maxChunkVertices = MaxChunkVertices);
};

}  // namespace ContentPack
