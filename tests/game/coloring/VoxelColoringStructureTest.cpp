/*
 * Record buffers are built from known bytes, compressed with gzip and handed to the structure,
 * whose decoded voxels, palette and log lines are then checked. OnAfterDeserialize is the usual
 * way in: it inflates the buffer, reads the records one after another and keeps its first result,
 * good or bad. Content it refuses leaves no voxels and logs both a specific reason and a general
 * line. Other tests cover the writer's round trip, the memory used while decoding, the match
 * between faces and chunk colours, and the asset file format.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <random>
#include <string>

#include "game/coloring/voxel/VoxelColoringStructure.h"
#include "platform/base/Log.h"
#include "platform/storage/Gzip.h"
#include "tests/support/EngineTest.h"
#include "tools/contentpack/VoxelColoringStructureWriter.h"

namespace ColoringTests {
namespace {

using ContentPack::VoxelColoringStructureWriter;
using Voxel = VoxelColoringStructure::Voxel;

class VoxelColoringStructureTest : public TestSupport::EngineTest {
protected:
    /// Content whose record buffer is exactly `records`, on a 256-cell grid with a palette of 4.
    static std::shared_ptr<VoxelColoringStructure> Content(const std::vector<std::uint8_t>& records,
                                                           int count, bool chunk) {
        auto s = std::make_shared<VoxelColoringStructure>();
        // The largest grid accepts any byte as a coordinate and the palette accepts indexes 0 to
        // 3, so a test meets a range error just where it asks for one.
        s->voxelSize = {256, 256, 256};
        s->color32Palettes.assign(4, Engine::Color32(1, 2, 3, 4));
        // The declared size is taken from the raw records, before compression. Tests that need a
        // mismatch change it afterwards.
        s->deserializedVoxelBufferByteSize = static_cast<std::int32_t>(records.size());
        s->deserializedVoxelCount = count;
        s->deserializedChunkDataIncluded = chunk;
        s->bserializedVoxels = Storage::Gzip::Compress(records);
        return s;
    }
    // Copies the list into a vector, which compares by content and keeps its values whatever later
    // happens to the structure.
    static std::vector<std::uint16_t> Faces(const Voxel& v) {
        return std::vector<std::uint16_t>(v.meshVertexStartIndices.begin(), v.meshVertexStartIndices.end());
    }
};

TEST_F(VoxelColoringStructureTest, RecordBuffersDecodeByteForByte) {
    struct Expected {
        int x, y, z, palette, chunk;
        std::vector<std::uint16_t> faces;
    };
    struct Case {
        const char* what;
        bool chunk;
        std::vector<std::uint8_t> records;
        std::vector<Expected> voxels;
    };
    // The chunk byte sits between the palette index and the face count, and is present just when
    // the flag is set; without it the expected chunk is 0. Face indexes take two bytes, low byte
    // first, so 0x08, 0x01 is expected as 0x0108.
    const std::vector<Case> cases = {
        {"one record",
         false,
         {0x03, 0x00, 0x07, 0x02, 0x02, 0x04, 0x00, 0x08, 0x01},
         {{3, 0, 7, 2, 0, {0x0004, 0x0108}}}},
        {"with chunk index",
         true,
         {0x03, 0x00, 0x07, 0x02, 0x01, 0x02, 0x04, 0x00, 0x08, 0x01},
         {{3, 0, 7, 2, 1, {0x0004, 0x0108}}}},
        {"no faces", false, {0x09, 0x08, 0x07, 0x01, 0x00}, {{9, 8, 7, 1, 0, {}}}},
        {"no faces with chunk", true, {0x09, 0x08, 0x07, 0x01, 0x05, 0x00}, {{9, 8, 7, 1, 5, {}}}},
        {"two records",
         false,
         {0x01, 0x02, 0x03, 0x00, 0x01, 0xFF, 0xFF, 0x04, 0x05, 0x06, 0x03, 0x00},
         {{1, 2, 3, 0, 0, {0xFFFF}}, {4, 5, 6, 3, 0, {}}}},
        {"two records with chunks",
         true,
         {0x01, 0x02, 0x03, 0x00, 0x07, 0x02, 0x10, 0x00, 0x20, 0x00, 0x04, 0x05, 0x06, 0x03, 0x08, 0x01,
          0x30, 0x00},
         {{1, 2, 3, 0, 7, {0x10, 0x20}}, {4, 5, 6, 3, 8, {0x30}}}},
    };
    for (const Case& c : cases) {
        auto s = Content(c.records, static_cast<int>(c.voxels.size()), c.chunk);
        ASSERT_TRUE(s->OnAfterDeserialize()) << c.what;
        ASSERT_EQ(s->voxels.size(), c.voxels.size()) << c.what;
        for (std::size_t i = 0; i < c.voxels.size(); ++i) {
            const Voxel& v = s->voxels[i];
            const Expected& e = c.voxels[i];
            EXPECT_EQ(std::vector<int>({v.x, v.y, v.z, v.paletteIndex, v.chunkIndex}),
                      std::vector<int>({e.x, e.y, e.z, e.palette, e.chunk}))
                << c.what << " voxel " << i;
            EXPECT_EQ(Faces(v), e.faces) << c.what << " voxel " << i;
        }
        // The single-record reader is also run directly on the raw bytes, to check how far it
        // advances, since that is where the next record starts. A record takes 5 bytes, or 6 with
        // a chunk, plus 2 for each face: in the last case 6 + 2 * 2 = 10.
        int moved = 0;
        std::vector<std::uint16_t> storage;
        storage.reserve(256);  // room for the most faces a record can hold
        Voxel first;
        ASSERT_TRUE(Voxel::CreateVoxelFromStream(c.records, 0, c.chunk, storage, first, moved));
        EXPECT_EQ(moved, (c.chunk ? 6 : 5) + 2 * static_cast<int>(c.voxels[0].faces.size())) << c.what;
    }
    EXPECT_FALSE(log.Contains(Base::LogLevel::Error, ""));
}

TEST_F(VoxelColoringStructureTest, WrittenContentDecodesToTheSameVoxels) {
    // A fixed seed gives the same model on every run, so a failure can be repeated.
    std::mt19937 random(11);
    // The large model's record buffer is inflated over many windows; records straddle their edges.
    for (auto [chunk, count] : {std::pair{false, 300}, std::pair{true, 300}, std::pair{true, 40000}}) {
        SCOPED_TRACE(count);
        std::vector<std::vector<std::uint16_t>> faces(static_cast<std::size_t>(count));
        std::vector<Voxel> voxels(static_cast<std::size_t>(count));
        for (std::size_t i = 0; i < voxels.size(); ++i) {
            // No two voxels may share a cell, or the decoder would refuse the content. Each run of
            // 4096 voxels passes through every (x, y) pair once, and each run has 20 z layers to
            // itself. Voxel 5000 gets x = 8, y = 56 and a z from 20 to 39. The last one, 39999, is
            // in run 9 and stays at or below 9 * 20 + 19 = 199, inside the grid depth of 200.
            voxels[i].x = static_cast<std::uint8_t>(i % 16);
            voxels[i].y = static_cast<std::uint8_t>(i / 16 % 256);
            voxels[i].z = static_cast<std::uint8_t>(i / 4096 * 20 + random() % 20);
            voxels[i].paletteIndex = static_cast<std::uint8_t>(random() % 4);
            voxels[i].chunkIndex = static_cast<std::uint8_t>(random() % 9);
            // Every 97th voxel gets 255 faces, the most its one-byte face count can express; the
            // others get 0 to 6, so empty lists occur too.
            faces[i].resize(i % 97 == 0 ? 255 : random() % 7);
            for (auto& f : faces[i])
                f = static_cast<std::uint16_t>(random());
            voxels[i].meshVertexStartIndices = faces[i];
        }
        VoxelColoringStructure s;
        s.voxelSize = {16, 256, 200};
        s.color32Palettes.assign(4, Engine::Color32());
        s.voxels = voxels;
        // Set before saving, as the flag decides whether records carry a chunk byte.
        s.deserializedChunkDataIncluded = chunk;
        ASSERT_TRUE(VoxelColoringStructureWriter::SaveForSerialize(s));
        // Cleared so that the voxels compared below can come from nowhere but the saved buffer.
        s.voxels.clear();
        ASSERT_TRUE(s.OnAfterDeserialize());
        ASSERT_EQ(s.voxels.size(), voxels.size());
        for (std::size_t i = 0; i < voxels.size(); ++i) {
            EXPECT_EQ(s.voxels[i].x, voxels[i].x);
            EXPECT_EQ(s.voxels[i].y, voxels[i].y);
            EXPECT_EQ(s.voxels[i].z, voxels[i].z);
            EXPECT_EQ(s.voxels[i].paletteIndex, voxels[i].paletteIndex);
            // Without chunk data the stored index is lost and reads back as 0.
            EXPECT_EQ(s.voxels[i].chunkIndex, chunk ? voxels[i].chunkIndex : 0);
            EXPECT_EQ(Faces(s.voxels[i]), faces[i]);
        }
    }
}

TEST_F(VoxelColoringStructureTest, PaletteBytesBecomeUnitFloats) {
    // One voxel at cell (0, 0, 0) with palette 0 and no faces, which stays valid when the palette
    // is replaced by one of two colours.
    auto s = Content({0, 0, 0, 0, 0}, 1, false);
    s->color32Palettes = {Engine::Color32(255, 128, 0, 255), Engine::Color32(0, 0, 0, 0)};
    ASSERT_TRUE(s->OnAfterDeserialize());
    ASSERT_EQ(s->colorPalettes.size(), 2u);
    // Each channel is divided by 255, alpha included, so 128 becomes about 0.502.
    EXPECT_EQ(s->colorPalettes[0], Engine::Color(1.0f, 128 / 255.0f, 0.0f, 1.0f));
    EXPECT_EQ(s->colorPalettes[1], Engine::Color(0, 0, 0, 0));
}

TEST_F(VoxelColoringStructureTest, TheAssetIsDecodedOnceAndItsArraysNeverMove) {
    auto s = Content({1, 1, 1, 1, 2, 9, 0, 8, 0}, 1, false);
    EXPECT_FALSE(s->IsAvailableVoxelIndex(0));  // not decoded yet
    ASSERT_TRUE(s->OnAfterDeserialize());
    // Objects keep references into these arrays, so a second call has to succeed without
    // rebuilding them. The addresses show that nothing moved, and the copied faces show that
    // nothing was rewritten in place.
    const Voxel* firstArray = s->voxels.data();
    const std::uint16_t* firstFaces = s->voxels[0].meshVertexStartIndices.data();
    const std::vector<std::uint16_t> faces = Faces(s->voxels[0]);
    ASSERT_TRUE(s->OnAfterDeserialize());
    EXPECT_EQ(s->voxels.data(), firstArray);
    EXPECT_EQ(s->voxels[0].meshVertexStartIndices.data(), firstFaces);
    EXPECT_EQ(Faces(s->voxels[0]), faces);
    EXPECT_TRUE(s->IsAvailableVoxelIndex(0));
    EXPECT_FALSE(s->IsAvailableVoxelIndex(1));  // the voxel count

    // A failed decode is not tried again, and every call reports it.
    auto broken = Content({1, 1, 1, 9, 0}, 1, false);  // palette index 9 of 4
    for (int call = 0; call < 2; ++call) {
        // Cleared on each pass, so the second call has to log the reason itself.
        log.Clear();
        EXPECT_FALSE(broken->OnAfterDeserialize());
        EXPECT_TRUE(log.Contains(Base::LogLevel::Error, "palette index 9"));
        EXPECT_TRUE(log.Contains(Base::LogLevel::Error, "Couldn't deserialise something"));
    }
}

/// The process's peak resident memory since the last reset, in bytes; nothing where the system keeps none.
std::optional<long long> PeakResidentBytes(bool reset) {
    if (reset) {
        // On Linux, writing 5 to this file resets the process's peak resident size to its current
        // size.
        std::ofstream clear("/proc/self/clear_refs");
        clear << "5";
        // The write is buffered, so it is flushed here: a missing file or a refused write shows up
        // now, and the reset is done before the status is read.
        if (!clear.flush())
            return std::nullopt;
    }
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        // The label is 6 characters long; the parser skips the blanks after it and stops at the
        // unit. The figure is in units of 1024 bytes, so 2048 gives 2,097,152.
        if (line.starts_with("VmHWM:"))
            return std::stoll(line.substr(6)) * 1024;
    }
    return std::nullopt;
}

TEST_F(VoxelColoringStructureTest, MemoryFollowsTheRecordsReadNotTheDeclaredCounts) {
    // 80 MB of zero bytes in a few hundred kilobytes: sixteen million records on a full grid by their
    // declared sizes, but the second record already repeats the first one's cell.
    const std::size_t count = 16'000'000;
    auto s = std::make_shared<VoxelColoringStructure>();
    s->voxelSize = {256, 256, 256};
    s->color32Palettes.assign(4, Engine::Color32(1, 2, 3, 4));
    s->deserializedVoxelCount = static_cast<std::int32_t>(count);
    s->deserializedVoxelBufferByteSize = static_cast<std::int32_t>(count * 5);
    s->bserializedVoxels = Storage::Gzip::Compress(std::vector<std::uint8_t>(count * 5, 0), 1);
    ASSERT_LT(s->bserializedVoxels.size(), std::size_t{1} << 20);  // small beside what it declares

    // Reset after the test data is compressed; otherwise the 80 MB input would already be in the
    // peak and hide what the decoder adds.
    const std::optional<long long> before = PeakResidentBytes(true);
    if (!before)
        GTEST_SKIP() << "the system keeps no resettable peak of resident memory";
    EXPECT_FALSE(s->OnAfterDeserialize());
    const long long grown = *PeakResidentBytes(false) - *before;
    EXPECT_TRUE(log.Contains(Base::LogLevel::Error, "Voxel 1: cell (0, 0, 0) holds another voxel already"));
    // 32 MB is well below the 80 MB of inflated records, so a decoder that held the whole buffer,
    // or reserved all the declared voxels, would go over it.
    EXPECT_LT(grown, 32ll << 20) << "the decoder took " << (grown >> 20) << " MB";
}

TEST_F(VoxelColoringStructureTest, NoRecordBufferDecodesNothingAndLogsNothing) {
    VoxelColoringStructure s;
    // Counts that would suit three 5-byte records, with no buffer behind them: this is treated as
    // empty content and not as an error.
    s.deserializedVoxelCount = 3;
    s.deserializedVoxelBufferByteSize = 15;
    EXPECT_TRUE(s.OnAfterDeserialize());
    EXPECT_TRUE(s.voxels.empty());
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(VoxelColoringStructureTest, CountsBelowOneStopBeforeDecodingAndKeepTheOldVoxels) {
    auto s = Content({1, 1, 1, 1, 0}, 1, false);
    ASSERT_TRUE(s->OnAfterDeserialize());
    s->deserializedVoxelCount = 0;
    // Called directly because OnAfterDeserialize has already run and would return its first
    // result. A count below one is logged, yet the call returns true and the voxel decoded earlier
    // stays.
    EXPECT_TRUE(s->FromCompressedByteArray(s->bserializedVoxels));
    EXPECT_TRUE(log.Contains(Base::LogLevel::Error, "deserializedVoxelCount <= 0"));
    EXPECT_EQ(s->voxels.size(), 1u);
    // Restored so that the byte size is the one value left to stop the call.
    s->deserializedVoxelCount = 1;
    s->deserializedVoxelBufferByteSize = 0;
    EXPECT_TRUE(s->FromCompressedByteArray(s->bserializedVoxels));
    EXPECT_TRUE(log.Contains(Base::LogLevel::Error, "deserializedVoxelBuffSize == 0"));
    EXPECT_EQ(s->voxels.size(), 1u);
}

// Broken content never reaches the tables: it is refused as a whole with a line saying why.
TEST_F(VoxelColoringStructureTest, BrokenContentIsRefusedAndLeavesNoVoxels) {
    // Two 5-byte records without faces: cell (1, 1, 1) with palette 1 and cell (2, 2, 2) with
    // palette 3. The second sits at the limits that several cases tighten, so a palette of 3 or a
    // grid 2 high is enough to exclude it.
    const std::vector<std::uint8_t> two = {1, 1, 1, 1, 0, 2, 2, 2, 3, 0};
    struct Case {
        const char* what;
        std::function<void(VoxelColoringStructure&)> spoil;
        const char* line;
    };
    // Each case spoils one thing and names part of the log line it should cause. A count of 3, for
    // example, needs at least 15 bytes where the buffer has 10.
    const std::vector<Case> cases = {
        {"stream shorter than the buffer", [](auto& s) { s.deserializedVoxelBufferByteSize = 11; },
         "after 10 of 11 bytes"},
        {"corrupt stream",
         [](auto& s) {
             // These bytes lie behind the fixed 10-byte gzip header, so the damage is in what
             // follows it.
             s.bserializedVoxels[12] ^= 0xFF;
             s.bserializedVoxels[13] ^= 0xFF;
         },
         "gzip"},
        {"not gzip", [](auto& s) { s.bserializedVoxels.assign(20, 7); }, "gzip"},
        {"a record past the buffer",
         [](auto& s) {
             // The fifth byte is the face count: 200 faces would make the first record 5 + 400 =
             // 405 bytes long.
             s.bserializedVoxels =
                 Storage::Gzip::Compress(std::vector<std::uint8_t>{1, 1, 1, 1, 200, 2, 2, 2, 3, 0});
         },
         "Voxel record 0 at byte 0 runs past the end of the 10-byte record buffer"},
        {"more records than the buffer can hold", [](auto& s) { s.deserializedVoxelCount = 3; },
         "cannot fit"},
        {"size beyond what the stream can hold", [](auto& s) { s.deserializedVoxelBufferByteSize = 1 << 30; },
         "cannot come from"},
        {"palette index", [](auto& s) { s.color32Palettes.resize(3); },
         "palette index 3 is not below the palette length 3"},
        {"no palette", [](auto& s) { s.color32Palettes.clear(); }, "palette index"},
        {"cell outside",
         [](auto& s) {
             // The first record still fits; the second has y = 2, which is not below the height of
             // 2.
             s.voxelSize = {3, 2, 3};
         },
         "cell (2, 2, 2) is outside the grid"},
        {"grid size 0",
         [](auto& s) {
             s.voxelSize = {0, 5, 5};
         },
         "outside 1..256"},
        {"grid size over 256",
         [](auto& s) {
             s.voxelSize = {300, 5, 5};
         },
         "outside 1..256"},
    };
    for (const Case& c : cases) {
        log.Clear();
        // Built anew for each case, because a structure keeps its first decode result and the
        // damage must not carry over.
        auto s = Content(two, 2, false);
        c.spoil(*s);
        EXPECT_FALSE(s->OnAfterDeserialize()) << c.what;
        EXPECT_TRUE(s->voxels.empty()) << c.what;
        EXPECT_FALSE(s->IsAvailableVoxelIndex(0)) << c.what;
        EXPECT_TRUE(log.Contains(Base::LogLevel::Error, c.line)) << c.what;
        EXPECT_TRUE(log.Contains(Base::LogLevel::Error, "Couldn't deserialise something")) << c.what;
    }
    log.Clear();
    // The two records differ in palette and share a cell, so the cell alone decides.
    auto twice = Content({4, 4, 4, 0, 0, 4, 4, 4, 1, 0}, 2, false);
    EXPECT_FALSE(twice->OnAfterDeserialize());
    EXPECT_TRUE(log.Contains(Base::LogLevel::Error, "cell (4, 4, 4) holds another voxel already"));
}

TEST_F(VoxelColoringStructureTest, ChunkReferencesAreCheckedAgainstTheChunkColourArrays) {
    auto s = Content({1, 1, 1, 1, 1, 2, 0, 0, 4, 0}, 1, true);  // chunk 1, faces at 0 and 4
    ASSERT_TRUE(s->OnAfterDeserialize());
    // The list holds the colour count of each chunk by index. A face starting at 4 covers vertices
    // 4 to 7, so chunk 1 needs 8 colours and 7 is one short. Chunk 0 may be empty because no voxel
    // refers to it.
    const std::vector<std::size_t> fits = {0, 8};
    EXPECT_TRUE(s->CheckChunkReferences(fits));
    const std::vector<std::size_t> shortArray = {0, 7};
    EXPECT_NE(s->CheckChunkReferences(shortArray)
                  .Message()
                  .find("face at vertex 4 is outside the 7 colours of chunk 1"),
              std::string::npos);
    const std::vector<std::size_t> oneChunk = {100};
    EXPECT_NE(s->CheckChunkReferences(oneChunk).Message().find("chunk 1 is not below the chunk count 1"),
              std::string::npos);
}

TEST_F(VoxelColoringStructureTest, TheAssetFileKeepsTheStoredFieldsAndRefusesDamage) {
    // Parsing does not decode the records: with the chunk flag set, this 5-byte record would be
    // one byte too short, yet the file is read back and voxels stays empty.
    auto s = Content({1, 1, 1, 1, 0}, 1, true);
    // Three different sizes, so that axes read in the wrong order would show.
    s->voxelSize = {7, 8, 9};
    s->color32Palettes = {Engine::Color32(1, 2, 3, 4), Engine::Color32(5, 6, 7, 8)};
    const auto bytes = s->Encode();
    std::string error;
    auto read = VoxelColoringStructure::Parse(bytes, error);
    ASSERT_TRUE(read) << error;
    EXPECT_EQ(read->voxelSize.x, 7);
    EXPECT_EQ(read->voxelSize.y, 8);
    EXPECT_EQ(read->voxelSize.z, 9);
    EXPECT_EQ(read->color32Palettes, s->color32Palettes);
    EXPECT_EQ(read->deserializedVoxelBufferByteSize, 5);
    EXPECT_EQ(read->deserializedVoxelCount, 1);
    EXPECT_TRUE(read->deserializedChunkDataIncluded);
    EXPECT_EQ(read->bserializedVoxels, s->bserializedVoxels);
    EXPECT_TRUE(read->voxels.empty());

    // Every shorter prefix, down to an empty file, has to be refused, and so does a file with one
    // byte left over: the fields must use up the input exactly.
    for (std::size_t n = 0; n < bytes.size(); ++n) {
        EXPECT_FALSE(VoxelColoringStructure::Parse(std::span(bytes.data(), n), error)) << n;
    }
    auto longer = bytes;
    longer.push_back(0);
    EXPECT_FALSE(VoxelColoringStructure::Parse(longer, error));
    auto hugePalette = bytes;
    // The count now claims far more colours than the two stored, and the error text shows that it
    // is checked against the length of the file.
    hugePalette[20] = 0xFF;  // palette count
    hugePalette[21] = 0xFF;
    EXPECT_FALSE(VoxelColoringStructure::Parse(hugePalette, error));
    EXPECT_EQ(error, "palette longer than the file");
}

}  // namespace
}  // namespace ColoringTests
