#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "game/coloring/voxel/VoxelColoringStructure.h"

namespace ContentPack {

struct ChunkMeshes;

/// Writes the stored fields of voxel content: the inverse of the game's decoder. Records go in `voxels`
/// order, 5 + 2n bytes each (6 + 2n with the chunk index byte), the face count as one byte and each
/// first-vertex index as two little-endian bytes; the buffer is compressed as gzip at deflate level 9.
class VoxelColoringStructureWriter {
public:
    using Voxel = VoxelColoringStructure::Voxel;

    /// Fills `bserializedVoxels`, `deserializedVoxelCount` and `deserializedVoxelBufferByteSize` from the
    /// structure's voxels, with chunk index bytes as `deserializedChunkDataIncluded` says (the caller sets
    /// it). False, with the error or warning logged, when there are no voxels or a record would not decode as
    /// written (more than 255 faces, a record of another size than computed); the fields are then untouched.
    static bool SaveForSerialize(VoxelColoringStructure& structure);

    /// The gzip stream of the records; false in `ok` when a record went wrong.
    static std::vector<std::uint8_t> ToCompressedByteArray(std::span<const Voxel> voxels,
                                                           bool chunkIndexIncluded, bool& ok);
    /// Writes one record at `offset`; returns the bytes written.
    static int WriteToStream(const Voxel& voxel, std::span<std::uint8_t> buffer, int offset,
                             bool chunkIndexIncluded);
    static int ComputeVoxelsByteSize(std::span<const Voxel> voxels, bool chunkIndexIncluded);
    static int ComputeVoxelByteSize(const Voxel& voxel, bool chunkIndexIncluded);

    /// The content asset of built chunk meshes: grid size, palette and the records, with chunk index bytes
    /// when there is more than one chunk. Only the stored fields are set, as when the asset is loaded. Null
    /// when the records could not be written.
    static std::shared_ptr<VoxelColoringStructure> CreateStructure(const ChunkMeshes& meshes);
};

}  // namespace ContentPack
