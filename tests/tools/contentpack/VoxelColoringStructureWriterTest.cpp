/*
 * Checks the binary voxel records and their gzip-compressed save. A record is x, y, z and palette
 * index, an optional chunk index, the number of faces in one byte, and two bytes per face, low
 * byte first. SaveForSerialize joins the records with nothing between them and stores the
 * compressed bytes, the voxel count and the uncompressed size in the structure it is given.
 */
#include <gtest/gtest.h>

#include "platform/base/Log.h"
#include "platform/storage/Gzip.h"
#include "tools/contentpack/VoxelColoringStructureWriter.h"

namespace {

using ContentPack::VoxelColoringStructureWriter;
using Voxel = VoxelColoringStructure::Voxel;

Voxel Make(std::uint8_t x, std::uint8_t y, std::uint8_t z, std::uint8_t palette, std::uint8_t chunk,
           const std::vector<std::uint16_t>& faces) {
    Voxel v;
    v.x = x;
    v.y = y;
    v.z = z;
    v.paletteIndex = palette;
    v.chunkIndex = chunk;
    v.meshVertexStartIndices = faces;
    return v;
}

TEST(VoxelColoringStructureWriterTest, RecordsAreLaidOutByteByByte) {
    const std::vector<std::uint16_t> twoFaces = {0x0004, 0x0108};
    const std::vector<std::uint16_t> noFaces;
    struct Case {
        Voxel voxel;
        bool chunk;
        std::vector<std::uint8_t> bytes;
    };
    // A record takes 5 bytes, plus 1 with the chunk index and 2 per face, so two faces give 9 or
    // 10.
    const Case cases[] = {
        {Make(3, 0, 7, 2, 1, twoFaces), false, {0x03, 0x00, 0x07, 0x02, 0x02, 0x04, 0x00, 0x08, 0x01}},
        {Make(3, 0, 7, 2, 1, twoFaces), true, {0x03, 0x00, 0x07, 0x02, 0x01, 0x02, 0x04, 0x00, 0x08, 0x01}},
        {Make(255, 1, 2, 9, 4, noFaces), false, {0xFF, 0x01, 0x02, 0x09, 0x00}},
        {Make(255, 1, 2, 9, 4, noFaces), true, {0xFF, 0x01, 0x02, 0x09, 0x04, 0x00}},
    };
    for (const Case& c : cases) {
        // Writing starts at offset 1 with a spare byte on either side, so a write just outside the
        // record would change an 0xAA.
        std::vector<std::uint8_t> buffer(c.bytes.size() + 2, 0xAA);
        EXPECT_EQ(VoxelColoringStructureWriter::ComputeVoxelByteSize(c.voxel, c.chunk),
                  static_cast<int>(c.bytes.size()));
        EXPECT_EQ(VoxelColoringStructureWriter::WriteToStream(c.voxel, buffer, 1, c.chunk),
                  static_cast<int>(c.bytes.size()));
        EXPECT_EQ(buffer.front(), 0xAA);
        EXPECT_EQ(buffer.back(), 0xAA);
        EXPECT_EQ(std::vector<std::uint8_t>(buffer.begin() + 1, buffer.end() - 1), c.bytes);
    }
}

TEST(VoxelColoringStructureWriterTest, SavingFillsTheStoredFieldsWithOneGzipStreamOfTheRecords) {
    const std::vector<std::uint16_t> twoFaces = {0x0004, 0x0108};
    const std::vector<std::uint16_t> oneFace = {12};
    VoxelColoringStructure s;
    s.voxels = {Make(3, 0, 7, 2, 1, twoFaces), Make(1, 1, 1, 0, 0, oneFace)};
    // Set before saving, this puts the chunk index in the records: 6 + 2 * 2 = 10 and 6 + 2 * 1 =
    // 8 bytes, so the second record starts at byte 10.
    s.deserializedChunkDataIncluded = true;
    ASSERT_TRUE(VoxelColoringStructureWriter::SaveForSerialize(s));
    EXPECT_EQ(s.deserializedVoxelCount, 2);
    EXPECT_EQ(s.deserializedVoxelBufferByteSize, 10 + 8);
    ASSERT_GE(s.bserializedVoxels.size(), 2u);
    EXPECT_EQ(s.bserializedVoxels[0], 0x1F);
    EXPECT_EQ(s.bserializedVoxels[1], 0x8B);
    ASSERT_GE(s.bserializedVoxels.size(), 10u);
    EXPECT_EQ(s.bserializedVoxels[8], 2);  // the header's flag for the slowest, smallest level
    std::vector<std::uint8_t> records(18);
    ASSERT_TRUE(Storage::Gzip::ReadExactly(s.bserializedVoxels, records));
    EXPECT_EQ(records, (std::vector<std::uint8_t>{0x03, 0x00, 0x07, 0x02, 0x01, 0x02, 0x04, 0x00, 0x08, 0x01,
                                                  0x01, 0x01, 0x01, 0x00, 0x00, 0x01, 0x0C, 0x00}));
}

TEST(VoxelColoringStructureWriterTest, NothingToWriteOrARecordThatWouldNotDecodeFailsTheSave) {
    Base::LogCapture log;
    // The checks in this test are all EXPECT, which carry on after a failure, so the console is
    // switched on again at the end.
    Base::Log::SetConsoleEnabled(false);
    VoxelColoringStructure empty;
    EXPECT_FALSE(VoxelColoringStructureWriter::SaveForSerialize(empty));
    EXPECT_TRUE(log.Contains(Base::LogLevel::Error, "Voxels are null upon saving!"));
    EXPECT_TRUE(empty.bserializedVoxels.empty());

    // The face count has one byte, so 255 is the most it can hold; 256 would wrap to 0 and the
    // faces would be read as further records.
    const std::vector<std::uint16_t> tooMany(256, 0);
    VoxelColoringStructure s;
    s.voxels = {Make(0, 0, 0, 0, 0, tooMany)};
    EXPECT_FALSE(VoxelColoringStructureWriter::SaveForSerialize(s));
    EXPECT_TRUE(log.Contains(Base::LogLevel::Warning, "meshVertexStartIndices.Length > 255"));
    EXPECT_EQ(s.deserializedVoxelCount, 0);
    Base::Log::SetConsoleEnabled(true);
}

}  // namespace
