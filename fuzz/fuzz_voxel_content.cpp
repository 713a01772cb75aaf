// The voxel content decoder over outside bytes: the asset file, the stored fields with a gzip stream of
// any bytes, and the stored fields with any record buffer.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <span>
#include <vector>

#include "game/coloring/voxel/VoxelColoringStructure.h"
#include "platform/base/Log.h"
#include "platform/storage/Gzip.h"

namespace {

std::int32_t Int(const std::uint8_t* p) {
    std::int32_t v;
    std::memcpy(&v, p, 4);
    return v;
}

/// Everything a decoded structure promises the colouring object.
void CheckDecoded(const VoxelColoringStructure& s) {
    if (s.voxels.empty())
        return;
    std::vector<bool> seen(static_cast<std::size_t>(s.voxelSize.x) * s.voxelSize.y * s.voxelSize.z);
    std::vector<std::size_t> chunkColors(256, 0);
    for (const auto& v : s.voxels) {
        if (v.paletteIndex >= s.colorPalettes.size() || v.x >= s.voxelSize.x || v.y >= s.voxelSize.y ||
            v.z >= s.voxelSize.z)
            std::abort();
        const std::size_t cell = v.x + static_cast<std::size_t>(s.voxelSize.x) *
                                           (v.y + static_cast<std::size_t>(s.voxelSize.y) * v.z);
        if (seen[cell])
            std::abort();
        seen[cell] = true;
        for (std::uint16_t start : v.meshVertexStartIndices) {
            chunkColors[v.chunkIndex] = std::max<std::size_t>(chunkColors[v.chunkIndex], start + 4u);
        }
    }
    // Colour arrays just long enough pass; one shorter than some face does not.
    if (!s.CheckChunkReferences(chunkColors))
        std::abort();
    for (std::size_t k = 0; k < chunkColors.size(); ++k) {
        if (chunkColors[k] == 0)
            continue;
        std::vector<std::size_t> shorter = chunkColors;
        --shorter[k];
        if (s.CheckChunkReferences(shorter))
            std::abort();
        break;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Base::Log::SetEnabled(false);
    if (size < 1)
        return 0;
    const std::span<const std::uint8_t> rest(data + 1, size - 1);
    std::shared_ptr<VoxelColoringStructure> s;
    switch (data[0] % 3) {
        case 0: {  // the asset file
            std::string error;
            s = VoxelColoringStructure::Parse(rest, error);
            break;
        }
        case 1:
        case 2: {  // fields, then a gzip stream (1) or the record buffer itself (2)
            if (rest.size() < 22)
                return 0;
            s = std::make_shared<VoxelColoringStructure>();
            const std::uint8_t* p = rest.data();
            s->voxelSize = {p[0] + 1, p[1] + 1, p[2] + 1};
            s->color32Palettes.assign(p[3] % 16, Engine::Color32(p[4], p[5], p[6], p[7]));
            s->deserializedVoxelBufferByteSize = Int(p + 8);
            s->deserializedVoxelCount = Int(p + 12);
            s->deserializedChunkDataIncluded = p[16] & 1;
            const auto body = rest.subspan(22);
            if (data[0] % 3 == 1) {
                s->bserializedVoxels.assign(body.begin(), body.end());
            } else {
                // A record buffer as it is, compressed: the record parser sees any bytes.
                s->bserializedVoxels = Storage::Gzip::Compress(body, 1);
                if (p[17] & 1)
                    s->deserializedVoxelBufferByteSize = static_cast<std::int32_t>(body.size());
            }
            break;
        }
    }
    if (!s)
        return 0;
    s->OnAfterDeserialize();
    CheckDecoded(*s);
    // Decoding again gives the same voxels: once more through the asset (which keeps its first decode) and
    // once through the decoder itself.
    const std::size_t first = s->voxels.size();
    s->OnAfterDeserialize();
    if (s->voxels.size() != first)
        std::abort();
    if (!s->bserializedVoxels.empty()) {
        Base::Status again = s->FromCompressedByteArray(s->bserializedVoxels);
        if (again && s->voxels.size() != first)
            std::abort();
    }
    CheckDecoded(*s);
    return 0;
}
