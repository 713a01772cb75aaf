/*
 * Converts between .vox bytes and the engine's voxel model. Reading first walks the chunks under
 * MAIN and gathers size, raw voxels, palette and scene nodes, and then, once the whole file has
 * been seen, checks them together, turns the voxels by the scene's rotation, swaps the y and z
 * axes and packs the palette. The work is held back until after the walk because the palette and
 * scene nodes may follow the voxels. Writing does the axis swap in the other direction and emits
 * no scene nodes, so its output reads back unrotated.
 */
#include "tools/contentpack/VoxFile.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include "platform/base/ByteReader.h"
#include "tools/contentpack/VoxDefaultPalette.h"
#include "tools/contentpack/VoxSceneGraph.h"

namespace ContentPack {
namespace {

// Written by Write; Read consumes the version field without comparing it with this.
constexpr std::uint32_t Version = 150;

// The 12 bytes that start a chunk: a four-character id, the length of its own content, and the
// length of the nested chunks that follow that content.
struct ChunkHeader {
    std::string id;
    std::uint32_t contentSize = 0;
    std::uint32_t childrenSize = 0;
};

bool ReadHeader(Base::ByteReader& r, ChunkHeader& h) {
    return r.ReadString(4, h.id) && r.ReadUInt32(h.contentSize) && r.ReadUInt32(h.childrenSize);
}

// Writes a leaf chunk: the children length is always 0, so MAIN, which has children, is assembled
// by hand in Write.
void WriteChunk(Base::ByteWriter& w, std::string_view id, const std::vector<std::uint8_t>& content) {
    w.WriteString(id);
    w.WriteUInt32(static_cast<std::uint32_t>(content.size()));
    w.WriteUInt32(0);
    w.WriteBytes(content);
}

}  // namespace

std::optional<VoxelModel> VoxFile::Read(std::span<const std::uint8_t> bytes, std::string& error) {
    Base::ByteReader r(bytes);
    std::string magic;
    std::uint32_t version = 0;
    if (!r.ReadString(4, magic) || magic != "VOX " || !r.ReadUInt32(version)) {
        error = "not a MagicaVoxel file";
        return std::nullopt;
    }
    ChunkHeader main;
    if (!ReadHeader(r, main) || main.id != "MAIN") {
        error = "no MAIN chunk";
        return std::nullopt;
    }
    // The order matters: the children length is compared with what is left after the content has
    // been skipped, so the ReadSpan below stays within the file.
    if (main.contentSize > r.Remaining() || !r.Skip(main.contentSize) || main.childrenSize > r.Remaining()) {
        error = "MAIN chunk longer than the file";
        return std::nullopt;
    }
    std::span<const std::uint8_t> childrenBytes;
    r.ReadSpan(main.childrenSize, childrenBytes);
    Base::ByteReader children(childrenBytes);

    int models = 0;
    bool hasSize = false, hasVoxels = false;
    std::uint32_t sx = 0, sy = 0, sz = 0;
    std::vector<std::array<std::uint8_t, 4>> raw;  // x, y, z, colour index as stored
    // Without an RGBA chunk the file uses the format's default palette.
    std::array<Engine::Color32, 256> rgba = VoxDefaultPalette();
    VoxSceneGraph scene;
    // Walks one level of chunks. Chunks nested in a child are skipped, and an unknown id is passed
    // over by its length, so extra chunk kinds do not stop the read.
    while (!children.AtEnd()) {
        ChunkHeader h;
        if (!ReadHeader(children, h)) {
            error = "truncated chunk header";
            return std::nullopt;
        }
        std::span<const std::uint8_t> content;
        if (h.contentSize > children.Remaining() || !children.ReadSpan(h.contentSize, content) ||
            h.childrenSize > children.Remaining() || !children.Skip(h.childrenSize)) {
            error = "chunk '" + h.id + "' longer than the file";
            return std::nullopt;
        }
        Base::ByteReader c(content);
        if (h.id == "SIZE") {
            // A second SIZE overwrites the first one's dimensions, which does no harm because a
            // count other than 1 is refused after the loop.
            ++models;
            if (!c.ReadUInt32(sx) || !c.ReadUInt32(sy) || !c.ReadUInt32(sz)) {
                error = "truncated SIZE chunk";
                return std::nullopt;
            }
            hasSize = true;
        } else if (h.id == "XYZI") {
            std::uint32_t count = 0;
            if (hasVoxels && models > 1)
                continue;  // the next model's voxels: the file is refused below for holding several
            // With a single SIZE this also refuses a second XYZI, since the earlier branch lets
            // repeats pass only when there are several models.
            if (!hasSize || hasVoxels) {
                error = "XYZI chunk without its SIZE chunk";
                return std::nullopt;
            }
            // Dividing the bytes left, rather than multiplying the count, avoids 32-bit overflow
            // and bounds the resize by the file's real length. It also means the four byte reads
            // per voxel below cannot run out.
            if (!c.ReadUInt32(count) || count > c.Remaining() / 4) {
                error = "XYZI chunk shorter than its voxel count";
                return std::nullopt;
            }
            raw.resize(count);
            for (auto& v : raw) {
                c.ReadUInt8(v[0]);
                c.ReadUInt8(v[1]);
                c.ReadUInt8(v[2]);
                c.ReadUInt8(v[3]);
            }
            hasVoxels = true;
        } else if (h.id == "nTRN" || h.id == "nGRP" || h.id == "nSHP") {
            if (Base::Status read = scene.ReadNode(h.id, content); !read) {
                error = read.Message();
                return std::nullopt;
            }
        } else if (h.id == "RGBA") {
            // All 256 stored entries must be present, although the last one is not used: entry 254
            // already fills index 255, and index 0 keeps its transparent default.
            if (content.size() < 256 * 4) {
                error = "truncated RGBA chunk";
                return std::nullopt;
            }
            // Entry i is the colour of colour index i + 1.
            for (std::size_t i = 0; i < 255; ++i) {
                rgba[i + 1] = Engine::Color32(content[i * 4], content[i * 4 + 1], content[i * 4 + 2],
                                              content[i * 4 + 3]);
            }
        }
        // Material, layer and camera chunks do not change a single model's voxels.
    }
    if (models != 1) {
        error = models == 0
                    ? "no model in the file"
                    : "the file holds " + std::to_string(models) + " models; export one model per file";
        return std::nullopt;
    }
    if (!hasVoxels) {
        error = "no XYZI chunk";
        return std::nullopt;
    }
    // Coordinates are stored as single bytes, so 256 is the largest usable extent. The limit also
    // keeps the cell count at or below 16,777,216.
    if (sx < 1 || sy < 1 || sz < 1 || sx > 256 || sy > 256 || sz > 256) {
        error = "model size outside 1..256 per axis";
        return std::nullopt;
    }

    // The editor's scene may turn the model; the voxels are turned the same way inside their box.
    Base::Result<VoxRotation> placed = scene.RotationOf(0);
    // Model ids count from 0 in file order, so the one model accepted above has id 0.
    if (!placed) {
        error = placed.Message();
        return std::nullopt;
    }
    const VoxRotation& rotation = placed.Value();
    // The size is permuted like the coordinates, while signs leave extents unchanged. With size
    // (4, 5, 6) and axis {1, 0, 2}, turned is (5, 4, 6), and after the y/z swap the model is 5
    // wide, 6 high and 4 deep.
    const std::array<std::uint32_t, 3> size = {sx, sy, sz};
    std::array<std::uint32_t, 3> turned{};
    for (std::size_t i = 0; i < 3; ++i)
        turned[i] = size[static_cast<std::size_t>(rotation.axis[i])];

    VoxelModel model;
    model.sizeX = static_cast<int>(turned[0]);
    model.sizeY = static_cast<int>(turned[2]);
    model.sizeZ = static_cast<int>(turned[1]);
    // Maps a colour index to its slot in the packed palette, in two passes: used indices are first
    // marked 0, then numbered in ascending order. Voxels using 7 and 3 give slot 0 to index 3 and
    // slot 1 to index 7; unused indices stay at -1.
    std::array<int, 256> paletteOf;
    paletteOf.fill(-1);
    for (const auto& v : raw) {
        if (v[3] == 0) {
            error = "voxel with colour index 0";
            return std::nullopt;
        }
        paletteOf[v[3]] = 0;
    }
    for (int index = 1; index < 256; ++index) {
        if (paletteOf[index] < 0)
            continue;
        paletteOf[index] = static_cast<int>(model.palette.size());
        model.palette.push_back(rgba[index]);
    }
    std::vector<bool> occupied(static_cast<std::size_t>(sx) * sy * sz, false);
    model.cells.reserve(raw.size());
    for (const auto& v : raw) {
        // Checked against the unturned size, and before the turn: a coordinate beyond its extent
        // would underflow the mirroring subtraction and index past the end of the occupancy bits.
        if (v[0] >= sx || v[1] >= sy || v[2] >= sz) {
            error = "voxel outside the model size";
            return std::nullopt;
        }
        const std::size_t cell = v[0] + sx * (v[1] + static_cast<std::size_t>(sy) * v[2]);
        if (occupied[cell]) {
            error = "two voxels in one cell";
            return std::nullopt;
        }
        occupied[cell] = true;
        std::array<std::uint8_t, 3> t{};
        for (std::size_t i = 0; i < 3; ++i) {
            const auto from = static_cast<std::size_t>(rotation.axis[i]);
            const std::uint32_t at = v[from];
            // A negative sign mirrors within the box instead of negating, so coordinates stay at
            // or above 0: in an extent of 4, position 1 becomes 4 - 1 - 1 = 2.
            t[i] = static_cast<std::uint8_t>(rotation.sign[i] > 0 ? at : size[from] - 1 - at);
        }
        // At most 255 indices can be in use, so the slot is at most 254 and fits the byte.
        model.cells.push_back({t[0], t[2], t[1], static_cast<std::uint8_t>(paletteOf[v[3]])});
    }
    return model;
}

std::vector<std::uint8_t> VoxFile::Write(const VoxelModel& model) {
    // Index 0 means empty in the file, so palette slots are stored one higher; slot 254 becomes
    // 255, the last value a byte can hold.
    if (model.palette.size() > 255)
        throw std::invalid_argument("a .vox palette holds at most 255 colours");
    Base::ByteWriter size;
    size.WriteUInt32(static_cast<std::uint32_t>(model.sizeX));
    size.WriteUInt32(static_cast<std::uint32_t>(model.sizeZ));
    size.WriteUInt32(static_cast<std::uint32_t>(model.sizeY));
    Base::ByteWriter xyzi;
    xyzi.WriteUInt32(static_cast<std::uint32_t>(model.cells.size()));
    for (const auto& c : model.cells) {
        xyzi.WriteUInt8(c.x);
        xyzi.WriteUInt8(c.z);
        xyzi.WriteUInt8(c.y);
        xyzi.WriteUInt8(static_cast<std::uint8_t>(c.paletteIndex + 1));
    }
    Base::ByteWriter rgba;
    // The chunk has a fixed 256 entries, so slots past the model's palette are padded with opaque
    // black. Entry i belongs to colour index i + 1, which matches the shift applied to the voxels
    // above.
    for (std::size_t i = 0; i < 256; ++i) {
        const Engine::Color32 c = i < model.palette.size() ? model.palette[i] : Engine::Color32(0, 0, 0, 255);
        rgba.WriteUInt8(c.r);
        rgba.WriteUInt8(c.g);
        rgba.WriteUInt8(c.b);
        rgba.WriteUInt8(c.a);
    }
    // The children are built first because MAIN's header needs their total length; MAIN's own
    // content length is 0.
    Base::ByteWriter children;
    WriteChunk(children, "SIZE", size.Bytes());
    WriteChunk(children, "XYZI", xyzi.Bytes());
    WriteChunk(children, "RGBA", rgba.Bytes());

    Base::ByteWriter w;
    w.WriteString("VOX ");
    w.WriteUInt32(Version);
    w.WriteString("MAIN");
    w.WriteUInt32(0);
    w.WriteUInt32(static_cast<std::uint32_t>(children.Size()));
    w.WriteBytes(children.Bytes());
    return w.Take();
}

}  // namespace ContentPack
