/*
 * Packs coloured voxels into one gzip-compressed byte block and fills the structure that carries
 * it. CreateStructure copies the mesh data over and calls SaveForSerialize, which sizes the
 * buffer, writes a variable-length record per voxel and compresses the result. The size
 * computation and the record writer must agree byte for byte, since the buffer is allocated from
 * the first and filled by the second.
 */
#include "tools/contentpack/VoxelColoringStructureWriter.h"

#include "platform/base/Log.h"
#include "platform/storage/Gzip.h"
#include "tools/contentpack/ChunkMeshBuilder.h"

namespace ContentPack {

// Must mirror WriteToStream. A voxel with 3 start indices is written as 3 position bytes, a
// palette byte, a count byte and 3 two-byte indices, 11 bytes in all, or 12 with the chunk index.
int VoxelColoringStructureWriter::ComputeVoxelByteSize(const Voxel& voxel, bool chunkIndexIncluded) {
    return 3 * Voxel::VoxelPosByteSize + Voxel::PaletteIndexByteSize +
           (chunkIndexIncluded ? Voxel::ChunkIndexByteSize : 0) + Voxel::VertexIndexCountByteSize +
           static_cast<int>(voxel.meshVertexStartIndices.size()) * Voxel::VoxelVertexIndexByteSize;
}

int VoxelColoringStructureWriter::ComputeVoxelsByteSize(std::span<const Voxel> voxels,
                                                        bool chunkIndexIncluded) {
    int total = 0;
    for (const Voxel& v : voxels)
        total += ComputeVoxelByteSize(v, chunkIndexIncluded);
    return total;
}

// The caller must provide room for the whole record from `offset` on, as nothing here checks the
// buffer's end. Returns the bytes written, by which the caller advances.
int VoxelColoringStructureWriter::WriteToStream(const Voxel& voxel, std::span<std::uint8_t> buffer,
                                                int offset, bool chunkIndexIncluded) {
    std::size_t at = static_cast<std::size_t>(offset);
    buffer[at++] = voxel.x;
    buffer[at++] = voxel.y;
    buffer[at++] = voxel.z;
    buffer[at++] = voxel.paletteIndex;
    if (chunkIndexIncluded)
        buffer[at++] = voxel.chunkIndex;
    buffer[at++] = static_cast<std::uint8_t>(voxel.meshVertexStartIndices.size());
    for (std::uint16_t start : voxel.meshVertexStartIndices) {
        // Low byte first: 0x1234 is stored as 34 12.
        buffer[at++] = static_cast<std::uint8_t>(start & 0xFF);
        buffer[at++] = static_cast<std::uint8_t>(start >> 8);
    }
    return static_cast<int>(at) - offset;
}

// A bad voxel clears `ok` but does not stop the loop, so every problem is logged and a compressed
// block is still returned; callers must test `ok` before using it.
std::vector<std::uint8_t> VoxelColoringStructureWriter::ToCompressedByteArray(std::span<const Voxel> voxels,
                                                                              bool chunkIndexIncluded,
                                                                              bool& ok) {
    ok = true;
    std::vector<std::uint8_t> buffer(
        static_cast<std::size_t>(ComputeVoxelsByteSize(voxels, chunkIndexIncluded)));
    int offset = 0;
    for (const Voxel& v : voxels) {
        // With 256 start indices the count byte would read 0 while 512 bytes of indices follow it.
        if (v.meshVertexStartIndices.size() > 255) {
            // The count byte keeps only the low 8 bits, so the record would not decode as written.
            Base::Log::Warning("meshVertexStartIndices.Length > 255");
            ok = false;
        }
        const int expected = ComputeVoxelByteSize(v, chunkIndexIncluded);
        const int written = WriteToStream(v, buffer, offset, chunkIndexIncluded);
        if (written != expected) {
            Base::Log::Error("voxelByteSize != curByteOffset");
            ok = false;
        }
        offset += written;
    }
    return Storage::Gzip::Compress(buffer, 9);
}

// The structure's fields are assigned after the last check, so a failed save leaves them as they
// were. The byte size recorded is that of the uncompressed records.
bool VoxelColoringStructureWriter::SaveForSerialize(VoxelColoringStructure& structure) {
    if (structure.voxels.empty()) {
        Base::Log::Error("Voxels are null upon saving!");
        return false;
    }
    const bool chunkIndexIncluded = structure.deserializedChunkDataIncluded;
    bool ok = true;
    std::vector<std::uint8_t> compressed = ToCompressedByteArray(structure.voxels, chunkIndexIncluded, ok);
    if (!ok)
        return false;
    structure.bserializedVoxels = std::move(compressed);
    structure.deserializedVoxelCount = static_cast<std::int32_t>(structure.voxels.size());
    structure.deserializedVoxelBufferByteSize = ComputeVoxelsByteSize(structure.voxels, chunkIndexIncluded);
    return true;
}

std::shared_ptr<VoxelColoringStructure> VoxelColoringStructureWriter::CreateStructure(
    const ChunkMeshes& meshes) {
    auto structure = std::make_shared<VoxelColoringStructure>();
    structure->voxelSize = meshes.size;
    structure->color32Palettes = meshes.palette;
    // Set before saving, because SaveForSerialize reads this flag to choose the record layout.
    // With a single chunk the index byte is left out of the records.
    structure->deserializedChunkDataIncluded = meshes.chunks.size() > 1;
    structure->voxels = meshes.voxels;
    const bool saved = SaveForSerialize(*structure);
    // The records' face lists point into the meshes' storage; the asset keeps only what it stores.
    structure->voxels.clear();
    // A failed save, including one for meshes without voxels, comes back as a null pointer.
    return saved ? structure : nullptr;
}

}  // namespace ContentPack
