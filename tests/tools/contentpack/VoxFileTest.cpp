/*
 * Builds voxel files byte by byte and checks what VoxFile::Read makes of them, with one round trip
 * through VoxFile::Write. The chunk helpers return the content of one chunk, FileOf puts ids and
 * lengths round it, and Read then gives either a model or nothing and an error text. SIZE has to
 * come before its XYZI. Voxels are written on the file's axes, where z is up, and expected on the
 * engine's, where y is up, so an unturned file (x, y, z) is engine (x, z, y).
 */
#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/ByteReader.h"
#include "tools/contentpack/VoxFile.h"

namespace {

using ContentPack::VoxelModel;
using ContentPack::VoxFile;
using Engine::Color32;

// The three sides differ, so a mix-up of axes shows in the sizes, and (2, 4, 1) is the far corner.
// Both colours are used by a cell, because Read drops unused ones and the palette would not come
// back equal.
VoxelModel Sample() {
    VoxelModel m;
    m.sizeX = 3;
    m.sizeY = 5;
    m.sizeZ = 2;
    m.palette = {Color32(10, 20, 30, 255), Color32(200, 100, 50, 255)};
    m.cells = {{0, 0, 0, 0}, {2, 4, 1, 1}, {1, 3, 0, 1}};
    return m;
}

/// A file of hand-made chunks after the MAIN header.
std::vector<std::uint8_t> FileOf(
    const std::vector<std::pair<std::string, std::vector<std::uint8_t>>>& chunks) {
    // The children are written first because MAIN states their total size ahead of them. A chunk's
    // header is 12 bytes: a four-letter id, the content size and the size of its children, which
    // is 0 here.
    Base::ByteWriter children;
    for (const auto& [id, content] : chunks) {
        children.WriteString(id);
        children.WriteUInt32(static_cast<std::uint32_t>(content.size()));
        children.WriteUInt32(0);
        children.WriteBytes(content);
    }
    Base::ByteWriter w;
    w.WriteString("VOX ");
    w.WriteUInt32(150);
    w.WriteString("MAIN");
    w.WriteUInt32(0);
    w.WriteUInt32(static_cast<std::uint32_t>(children.Size()));
    w.WriteBytes(children.Bytes());
    return w.Take();
}

std::vector<std::uint8_t> SizeChunk(std::uint32_t x, std::uint32_t y, std::uint32_t z) {
    Base::ByteWriter w;
    w.WriteUInt32(x);
    w.WriteUInt32(y);
    w.WriteUInt32(z);
    return w.Take();
}

// The count comes before the voxels, four bytes each: x, y, z and the colour index. One voxel
// makes 8 bytes of content, an empty list the 4 bytes of a zero count.
std::vector<std::uint8_t> VoxelsChunk(const std::vector<std::array<std::uint8_t, 4>>& voxels) {
    Base::ByteWriter w;
    w.WriteUInt32(static_cast<std::uint32_t>(voxels.size()));
    for (const auto& v : voxels)
        w.WriteBytes(v);
    return w.Take();
}

// Gives 256 RGBA entries of four equal bytes, alpha included: bytes 796 to 799 hold 199, so entry
// 199 reads as (199, 199, 199, 199) and a colour tells which entry it came from.
std::vector<std::uint8_t> PaletteChunk() {
    std::vector<std::uint8_t> rgba(1024);
    for (std::size_t i = 0; i < 1024; ++i)
        rgba[i] = static_cast<std::uint8_t>(i / 4);
    return rgba;
}

/// A dictionary of the scene chunks: Int32 count, then each key and value as Int32 length and bytes.
void WriteDict(Base::ByteWriter& w, const std::vector<std::pair<std::string, std::string>>& pairs) {
    w.WriteUInt32(static_cast<std::uint32_t>(pairs.size()));
    for (const auto& [key, value] : pairs) {
        w.WriteUInt32(static_cast<std::uint32_t>(key.size()));
        w.WriteString(key);
        w.WriteUInt32(static_cast<std::uint32_t>(value.size()));
        w.WriteString(value);
    }
}

/// A transform node with one frame, turned by `rotation` when it is given.
std::vector<std::uint8_t> TransformChunk(int id, int child, std::optional<std::string> rotation = {}) {
    // A rotation comes with a translation of 4 along the file's up axis. The turned models are
    // still expected at y = 0, so the tests also show that Read leaves the translation out.
    Base::ByteWriter w;
    w.WriteInt32(id);
    WriteDict(w, {});
    w.WriteInt32(child);
    w.WriteInt32(-1);
    w.WriteInt32(0);
    w.WriteUInt32(1);
    if (rotation)
        WriteDict(w, {{"_t", "0 0 4"}, {"_r", *rotation}});
    else
        WriteDict(w, {});
    return w.Take();
}

std::vector<std::uint8_t> GroupChunk(int id, const std::vector<int>& children) {
    Base::ByteWriter w;
    w.WriteInt32(id);
    WriteDict(w, {});
    w.WriteUInt32(static_cast<std::uint32_t>(children.size()));
    for (int c : children)
        w.WriteInt32(c);
    return w.Take();
}

std::vector<std::uint8_t> ShapeChunk(int id, int model) {
    Base::ByteWriter w;
    w.WriteInt32(id);
    WriteDict(w, {});
    w.WriteUInt32(1);
    w.WriteInt32(model);
    WriteDict(w, {});
    return w.Take();
}

// Engine sizes 3, 5, 2 are stored as 3, 2, 5. The reader skips 20 bytes up to the first chunk
// (signature, version and MAIN's header) and 12 for that chunk's own header, so Write has to put
// SIZE first.
TEST(VoxFileTest, WrittenModelsReadBackWithZUpMappedToY) {
    const VoxelModel m = Sample();
    const auto bytes = VoxFile::Write(m);
    // In the file, y and z are swapped: the SIZE chunk holds x, z, y.
    Base::ByteReader r(std::span<const std::uint8_t>(bytes).subspan(20 + 12));
    std::uint32_t x = 0, y = 0, z = 0;
    ASSERT_TRUE(r.ReadUInt32(x) && r.ReadUInt32(y) && r.ReadUInt32(z));
    EXPECT_EQ(std::vector<std::uint32_t>({x, y, z}), std::vector<std::uint32_t>({3, 2, 5}));

    std::string error;
    auto read = VoxFile::Read(bytes, error);
    ASSERT_TRUE(read) << error;
    EXPECT_EQ(read->sizeX, 3);
    EXPECT_EQ(read->sizeY, 5);
    EXPECT_EQ(read->sizeZ, 2);
    EXPECT_EQ(read->palette, m.palette);
    ASSERT_EQ(read->cells.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(read->cells[i].x, m.cells[i].x);
        EXPECT_EQ(read->cells[i].y, m.cells[i].y);
        EXPECT_EQ(read->cells[i].z, m.cells[i].z);
        EXPECT_EQ(read->cells[i].paletteIndex, m.cells[i].paletteIndex);
    }
}

TEST(VoxFileTest, ThePaletteKeepsOnlyTheUsedColoursInColourIndexOrder) {
    // Colour 200 comes first among the voxels, but 3 is the lower index, so 3 becomes palette
    // index 0 and 200 becomes 1, once for its two voxels. RGBA stands after the voxels, so their
    // colours can't be settled while XYZI is being read. The scene turns nothing, and the bytes of
    // LAYR are passed over.
    const auto bytes = FileOf({{"SIZE", SizeChunk(2, 2, 2)},
                               {"XYZI", VoxelsChunk({{0, 0, 0, 200}, {1, 0, 0, 3}, {1, 1, 1, 200}})},
                               {"nTRN", TransformChunk(0, 1)},
                               {"nSHP", ShapeChunk(1, 0)},
                               {"LAYR", {1, 2, 3}},
                               {"RGBA", PaletteChunk()}});
    std::string error;
    auto m = VoxFile::Read(bytes, error);
    ASSERT_TRUE(m) << error;
    // Colour index c is palette entry c - 1 of the file; here entry k holds the bytes k.
    EXPECT_EQ(m->palette, (std::vector<Color32>{Color32(2, 2, 2, 2), Color32(199, 199, 199, 199)}));
    EXPECT_EQ(m->cells[0].paletteIndex, 1);
    EXPECT_EQ(m->cells[1].paletteIndex, 0);
    EXPECT_EQ(m->cells[2].y, 1);
}

// The indices are the borders of the palette's sections. Six levels per channel, 255 down to 0 in
// steps of 51, give 216 colours; without black the cube has 215, so index 215 is (0, 0, 51) and
// 216 opens the ramps. The indices rise from voxel to voxel, which gives voxel i palette index i.
TEST(VoxFileTest, AFileWithoutAPaletteUsesTheFormatsDefaultPalette) {
    const auto bytes =
        FileOf({{"SIZE", SizeChunk(5, 1, 1)},
                {"XYZI",
                 VoxelsChunk({{0, 0, 0, 1}, {1, 0, 0, 2}, {2, 0, 0, 215}, {3, 0, 0, 216}, {4, 0, 0, 255}})}});
    std::string error;
    auto m = VoxFile::Read(bytes, error);
    ASSERT_TRUE(m) << error;
    // White, the cube's next step of blue, its last entry, the first of the red ramp, the last grey.
    EXPECT_EQ(m->palette, (std::vector<Color32>{Color32(255, 255, 255, 255), Color32(255, 255, 204, 255),
                                                Color32(0, 0, 51, 255), Color32(238, 0, 0, 255),
                                                Color32(17, 17, 17, 255)}));
    for (std::size_t i = 0; i < 5; ++i)
        EXPECT_EQ(m->cells[i].paletteIndex, i);
}

// Negative coordinates after a turn are moved back to start at 0. In the quarter turn the 3 x 2 x
// 1 model becomes 2 x 3 x 1: colour 2 at (2, 0, 0) gets x' = 0, moved by 1 to 1, and y' = 2, which
// is engine (1, 0, 2). Turns between the root and the shape are combined, so two of them give x' =
// -x, y' = -y and the first size again.
TEST(VoxFileTest, TheScenesRotationTurnsTheModel) {
    // Three voxels on a 3 x 2 x 1 model (the file's axes, z up): colour 1 at the origin, 2 along x, 3
    // along y.
    const auto voxels = VoxelsChunk({{0, 0, 0, 1}, {2, 0, 0, 2}, {0, 1, 0, 3}});
    struct Expected {
        int sizeX, sizeY, sizeZ;
        std::vector<std::array<int, 3>> cells;  // engine x, y, z of colours 1, 2, 3
    };
    struct Case {
        const char* what;
        std::vector<std::pair<std::string, std::vector<std::uint8_t>>> scene;
        Expected expected;
    };
    // Rotation byte 17: x' = -y, y' = x, z' = z, a quarter turn about the up axis.
    const std::vector<Case> cases = {
        {"no scene", {}, {3, 1, 2, {{0, 0, 0}, {2, 0, 0}, {0, 0, 1}}}},
        {"a quarter turn",
         {{"nTRN", TransformChunk(0, 1)},
          {"nGRP", GroupChunk(1, {2})},
          {"nTRN", TransformChunk(2, 3, "17")},
          {"nSHP", ShapeChunk(3, 0)}},
         {2, 1, 3, {{1, 0, 0}, {1, 0, 2}, {0, 0, 0}}}},
        {"two quarter turns, one above the other",
         {{"nTRN", TransformChunk(0, 1, "17")},
          {"nGRP", GroupChunk(1, {2})},
          {"nTRN", TransformChunk(2, 3, "17")},
          {"nSHP", ShapeChunk(3, 0)}},
         {3, 1, 2, {{2, 0, 1}, {0, 0, 1}, {2, 0, 0}}}},
        // Byte 1 swaps x and y with every sign positive: a mirror.
        {"a mirror",
         {{"nTRN", TransformChunk(0, 1, "1")}, {"nSHP", ShapeChunk(1, 0)}},
         {2, 1, 3, {{0, 0, 0}, {0, 0, 2}, {1, 0, 0}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::pair<std::string, std::vector<std::uint8_t>>> chunks = {{"SIZE", SizeChunk(3, 2, 1)},
                                                                                 {"XYZI", voxels}};
        chunks.insert(chunks.end(), c.scene.begin(), c.scene.end());
        std::string error;
        auto m = VoxFile::Read(FileOf(chunks), error);
        ASSERT_TRUE(m) << error;
        EXPECT_EQ(std::vector<int>({m->sizeX, m->sizeY, m->sizeZ}),
                  std::vector<int>({c.expected.sizeX, c.expected.sizeY, c.expected.sizeZ}));
        ASSERT_EQ(m->cells.size(), 3u);
        // There is no RGBA chunk and colours 1 to 3 are all used, so the palette index is the
        // colour minus 1. Looking up the expected cell by it makes the check independent of the
        // order in which turned cells come back.
        for (std::size_t i = 0; i < 3; ++i) {
            const auto& cell = m->cells[i];
            EXPECT_EQ((std::array<int, 3>{cell.x, cell.y, cell.z}), c.expected.cells[cell.paletteIndex])
                << "colour " << cell.paletteIndex + 1;
        }
    }
}

TEST(VoxFileTest, FilesOutsideWhatTheImporterTakesAreRefused) {
    const auto size = SizeChunk(2, 2, 2);
    const auto one = VoxelsChunk({{0, 0, 0, 1}});
    const auto rgba = PaletteChunk();
    auto truncated = FileOf({{"SIZE", size}, {"XYZI", one}, {"RGBA", rgba}});
    truncated.resize(truncated.size() - 10);
    auto lying = FileOf({{"SIZE", size}, {"XYZI", one}, {"RGBA", rgba}});
    lying[20 + 12 + 12 + 4] = 0xFF;  // XYZI content size far past the file
    // Reasons the names leave open: byte 5 picks y for both x' and y'. In the model shown twice,
    // nodes 2 and 4 both lead to a shape of model 0. In the loop, group 1 lists its own parent,
    // node 0, so an unchecked walk would never end. On a side of 2 the last coordinate is 1.
    // Colour 0 would be palette entry -1. A side of 257 is more than a one-byte coordinate, 0 to
    // 255, can reach. A count of 9 needs 36 bytes where 4 follow.
    const std::vector<std::pair<std::string, std::vector<std::uint8_t>>> cases = {
        {"not a vox file", {'V', 'O', 'X'}},
        {"truncated", truncated},
        {"a chunk longer than the file", lying},
        {"two models",
         FileOf({{"SIZE", size}, {"XYZI", one}, {"SIZE", size}, {"XYZI", one}, {"RGBA", rgba}})},
        {"a truncated transform node", FileOf({{"SIZE", size}, {"XYZI", one}, {"nTRN", {1, 2, 3}}})},
        {"a rotation that names no rotation", FileOf({{"SIZE", size},
                                                      {"XYZI", one},
                                                      {"nTRN", TransformChunk(0, 1, "5")},
                                                      {"nSHP", ShapeChunk(1, 0)}})},
        {"a rotation that is no number", FileOf({{"SIZE", size},
                                                 {"XYZI", one},
                                                 {"nTRN", TransformChunk(0, 1, "x")},
                                                 {"nSHP", ShapeChunk(1, 0)}})},
        {"the model shown twice", FileOf({{"SIZE", size},
                                          {"XYZI", one},
                                          {"nTRN", TransformChunk(0, 1)},
                                          {"nGRP", GroupChunk(1, {2, 4})},
                                          {"nTRN", TransformChunk(2, 3)},
                                          {"nSHP", ShapeChunk(3, 0)},
                                          {"nTRN", TransformChunk(4, 5, "17")},
                                          {"nSHP", ShapeChunk(5, 0)}})},
        {"a scene that loops", FileOf({{"SIZE", size},
                                       {"XYZI", one},
                                       {"nTRN", TransformChunk(0, 1)},
                                       {"nGRP", GroupChunk(1, {0, 2})},
                                       {"nSHP", ShapeChunk(2, 0)}})},
        {"no voxels", FileOf({{"SIZE", size}, {"RGBA", rgba}})},
        {"voxels before size", FileOf({{"XYZI", one}, {"SIZE", size}, {"RGBA", rgba}})},
        {"voxel outside", FileOf({{"SIZE", size}, {"XYZI", VoxelsChunk({{2, 0, 0, 1}})}, {"RGBA", rgba}})},
        {"colour index 0", FileOf({{"SIZE", size}, {"XYZI", VoxelsChunk({{0, 0, 0, 0}})}, {"RGBA", rgba}})},
        {"one cell twice",
         FileOf({{"SIZE", size}, {"XYZI", VoxelsChunk({{1, 1, 1, 1}, {1, 1, 1, 2}})}, {"RGBA", rgba}})},
        {"size 0", FileOf({{"SIZE", SizeChunk(0, 2, 2)}, {"XYZI", VoxelsChunk({})}, {"RGBA", rgba}})},
        {"size 257", FileOf({{"SIZE", SizeChunk(257, 2, 2)}, {"XYZI", one}, {"RGBA", rgba}})},
        {"count past the chunk",
         FileOf({{"SIZE", size}, {"XYZI", {9, 0, 0, 0, 1, 1, 1, 1}}, {"RGBA", rgba}})},
    };
    for (const auto& [what, bytes] : cases) {
        std::string error;
        EXPECT_FALSE(VoxFile::Read(bytes, error)) << what;
        EXPECT_FALSE(error.empty()) << what;
    }
    // Several models are named as such, whatever follows the second.
    for (int models : {2, 3}) {
        // The message gives the full count, so Read has to go on counting past the second model:
        // three pairs of SIZE and XYZI must be reported as 3.
        std::vector<std::pair<std::string, std::vector<std::uint8_t>>> chunks;
        for (int m = 0; m < models; ++m) {
            chunks.push_back({"SIZE", size});
            chunks.push_back({"XYZI", one});
        }
        chunks.push_back({"RGBA", rgba});
        std::string error;
        EXPECT_FALSE(VoxFile::Read(FileOf(chunks), error));
        EXPECT_EQ(error, "the file holds " + std::to_string(models) + " models; export one model per file");
    }
}

}  // namespace
