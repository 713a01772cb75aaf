#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Status.h"
#include "platform/math/Color.h"
#include "platform/math/Color32.h"

namespace Engine {
class AssetSource;
}

/// The voxel content of a colourable model: the grid size, the palette and the voxel records, stored as one
/// gzip-compressed record buffer and decoded on demand by `OnAfterDeserialize`. The asset is shared by every
/// instance of its template, so it is decoded once and its decoded arrays are read-only from then on.
///
/// As an engine asset it is a small binary file: "BVOX", version, the grid size, the palette, the two
/// counts, the chunk flag and the compressed record buffer (all little-endian, every length checked).
class VoxelColoringStructure {
public:
    /// One decoded voxel. Its face list views the structure's face storage and lives as long as the
    /// structure (a direct `FromCompressedByteArray` replaces both).
    struct Voxel {
        static constexpr int VoxelPosByteSize = 1;
        static constexpr int PaletteIndexByteSize = 1;
        static constexpr int ChunkIndexByteSize = 1;
        static constexpr int VertexIndexCountByteSize = 1;
        static constexpr int VoxelVertexIndexByteSize = 2;

        std::uint8_t x = 0;
        std::uint8_t y = 0;
        std::uint8_t z = 0;
        std::uint8_t paletteIndex = 0;
        std::uint8_t chunkIndex = 0;
        /// First vertex of each visible face in the chunk mesh; a face is four vertices from there.
        std::span<const std::uint16_t> meshVertexStartIndices;

        /// Reads the record at `startOffset`; its faces are appended to `faceStorage`, which must have room
        /// for 255 more within its capacity (the view points into it). False when the record runs past the
        /// buffer.
        static bool CreateVoxelFromStream(std::span<const std::uint8_t> buffer, std::size_t startOffset,
                                          bool chunkIndexIncluded, std::vector<std::uint16_t>& faceStorage,
                                          Voxel& voxel, int& movedBytes);
    };

    /// Grid size in cells along each axis.
    struct Size {
        std::int32_t x = 0;
        std::int32_t y = 0;
        std::int32_t z = 0;
    };

    /// Largest grid edge: cells are single bytes.
    static constexpr int MaxGridSize = 256;

    std::vector<Voxel> voxels;
    Size voxelSize;
    std::vector<Engine::Color32> color32Palettes;
    std::vector<Engine::Color> colorPalettes;
    std::int32_t deserializedVoxelBufferByteSize = 0;
    std::int32_t deserializedVoxelCount = 0;
    bool deserializedChunkDataIncluded = false;
    std::vector<std::uint8_t> bserializedVoxels;

    VoxelColoringStructure() = default;
    VoxelColoringStructure(const VoxelColoringStructure&) = delete;
    VoxelColoringStructure& operator=(const VoxelColoringStructure&) = delete;

    /// Decodes when there is a record buffer, the first time only: later calls keep the decoded arrays
    /// where they are and give the first call's outcome. A failure is logged at every call (its text, then
    /// "Couldn't deserialise something") and leaves no voxels; returns false then.
    bool OnAfterDeserialize();
    /// The decoder proper; replaces the decoded arrays. Stops with an error line when a count is below 1;
    /// fails (without logging) when the buffer does not inflate to its full size, a record runs past it, or
    /// the content breaks its invariants (palette index, cell inside the grid and unique). Memory grows
    /// with the records read, never from the declared sizes alone.
    Base::Status FromCompressedByteArray(std::span<const std::uint8_t> compressed);

    /// Checks the voxels against the chunk meshes they will colour: every chunk index below the chunk count
    /// and every face's four vertices inside its chunk's colour array (`chunkColorCounts[k]` entries).
    Base::Status CheckChunkReferences(std::span<const std::size_t> chunkColorCounts) const;

    /// True once decoded and `index` is below the voxel count (callers pass indices of 0 or more).
    bool IsAvailableVoxelIndex(int index) const {
        return index >= 0 && index < static_cast<int>(voxels.size());
    }
    int DeserializedVoxelCount() const { return deserializedVoxelCount; }

    /// The asset file of the six stored fields.
    std::vector<std::uint8_t> Encode() const;
    static std::shared_ptr<VoxelColoringStructure> Parse(std::span<const std::uint8_t> bytes,
                                                         std::string& error);

    // Asset protocol (see Engine::Assets).
    static std::string FileFor(std::string_view path) { return std::string(path); }
    static std::shared_ptr<VoxelColoringStructure> Decode(std::span<const std::uint8_t> bytes,
                                                          const std::shared_ptr<Engine::AssetSource>&,
                                                          const std::string& file, std::string& error);

private:
    Base::Status DecodeRecords(std::span<const std::uint8_t> compressed);

    std::unique_ptr<std::uint16_t[]> faceStorage_;
    std::optional<Base::Status> decodeResult_;  // set by the first OnAfterDeserialize that decodes
};
