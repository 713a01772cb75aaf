/*
 * Checks binary reading and writing by sending values through ByteWriter and back through
 * ByteReader, and by looking at the raw bytes where their order matters. Reads report success by
 * return value and fill an output argument. After one failure the reader refuses further reads, so
 * callers may chain reads and test the result once.
 */
#include "platform/base/ByteReader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace Base {
namespace {

TEST(ByteReaderTest, ReadsLittleEndianValuesInOrder) {
    ByteWriter w;
    w.WriteInt32(-2);
    w.WriteUInt16(0xBEEF);
    // Eight different bytes make any swap in the byte order visible.
    w.WriteInt64(0x0102030405060708);
    w.WriteFloat(1.5f);
    w.WriteDouble(-0.25);
    w.WriteBool(true);
    ByteReader r(w.Bytes());
    std::int32_t i32;
    std::uint16_t u16;
    std::int64_t i64;
    float f;
    double d;
    bool b;
    // The chain stops at the first failure, and the values must be read in the order they were
    // written.
    ASSERT_TRUE(r.ReadInt32(i32) && r.ReadUInt16(u16) && r.ReadInt64(i64) && r.ReadFloat(f) &&
                r.ReadDouble(d) && r.ReadBool(b));
    EXPECT_EQ(i32, -2);
    EXPECT_EQ(u16, 0xBEEF);
    EXPECT_EQ(i64, 0x0102030405060708);
    EXPECT_EQ(f, 1.5f);
    EXPECT_EQ(d, -0.25);
    EXPECT_TRUE(b);
    EXPECT_TRUE(r.AtEnd());
    // -2 is 0xFFFFFFFE, so the first byte is 0xFE.
    EXPECT_EQ(w.Bytes()[0], 0xFE);  // low byte first
}

TEST(ByteReaderTest, ShortReadFailsWithoutConsumingAndStaysFailed) {
    const std::uint8_t bytes[] = {1, 2, 3};
    ByteReader r(bytes);
    // The marker value shows that a failed read leaves its output untouched.
    std::uint32_t v = 77;
    EXPECT_FALSE(r.ReadUInt32(v));
    EXPECT_EQ(v, 77u);
    EXPECT_EQ(r.Position(), 0u);
    EXPECT_TRUE(r.Failed());
    std::uint8_t b;
    EXPECT_FALSE(r.ReadUInt8(b));  // sticky: a failed reader reads nothing more
}

TEST(ByteReaderTest, HugeByteCountFailsWithoutAllocating) {
    const std::uint8_t bytes[] = {1, 2, 3, 4};
    ByteReader r(bytes);
    std::vector<std::uint8_t> out;
    // The count must be checked against the four bytes left before the output is resized;
    // otherwise this would ask for a terabyte.
    EXPECT_FALSE(r.ReadBytes(std::size_t{1} << 40, out));
    EXPECT_TRUE(out.empty());
    std::string s;
    // A new reader is needed because the first one stays failed.
    ByteReader r2(bytes);
    EXPECT_TRUE(r2.ReadString(4, s));
    EXPECT_EQ(s.size(), 4u);
    EXPECT_FALSE(r2.Skip(1));
}

TEST(ByteReaderTest, BigEndianRoundTrip) {
    ByteWriter w;
    w.WriteUInt32BE(0x83AA7E80);
    EXPECT_EQ(w.Bytes()[0], 0x83);
    ByteReader r(w.Bytes());
    std::uint32_t v;
    ASSERT_TRUE(r.ReadUInt32BE(v));
    EXPECT_EQ(v, 0x83AA7E80u);
}

}  // namespace
}  // namespace Base

TEST(ByteWriterTest, LengthPrefixedStringsCarryTheirLengthInSevenBitGroups) {
    struct Case {
        std::size_t length;
        std::vector<std::uint8_t> prefix;
    };
    // Groups go low first, with the top bit set while more follow. 300 has the low seven bits
    // 0x2C, written as 0xAC, and 300 >> 7 leaves 0x02.
    for (const Case& c : {Case{0, {0x00}}, Case{127, {0x7F}}, Case{128, {0x80, 0x01}},
                          Case{300, {0xAC, 0x02}}, Case{16384, {0x80, 0x80, 0x01}}}) {
        Base::ByteWriter w;
        w.WriteLengthPrefixedString(std::string(c.length, 'x'));
        const auto& bytes = w.Bytes();
        ASSERT_EQ(bytes.size(), c.prefix.size() + c.length) << c.length;
        EXPECT_TRUE(std::equal(c.prefix.begin(), c.prefix.end(), bytes.begin())) << c.length;
    }
}
