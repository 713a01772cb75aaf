#include <gtest/gtest.h>

#include <numeric>

#include "platform/storage/Gzip.h"

namespace {

std::vector<std::uint8_t> Sample(std::size_t n) {
    std::vector<std::uint8_t> bytes(n);
    for (std::size_t i = 0; i < n; ++i)
        bytes[i] = static_cast<std::uint8_t>((i * 7) ^ (i >> 3));
    return bytes;
}

TEST(GzipTest, CompressedBytesAreAGzipStreamThatInflatesBack) {
    const auto original = Sample(5000);
    for (int level : {0, 1, 9}) {
        const auto compressed = Storage::Gzip::Compress(original, level);
        ASSERT_GE(compressed.size(), 18u);
        EXPECT_EQ(compressed[0], 0x1F);  // gzip magic and deflate method
        EXPECT_EQ(compressed[1], 0x8B);
        EXPECT_EQ(compressed[2], 8);
        std::vector<std::uint8_t> out(original.size());
        ASSERT_TRUE(Storage::Gzip::ReadExactly(compressed, out)) << level;
        EXPECT_EQ(out, original);
    }
}

TEST(GzipTest, ReadingFewerBytesThanTheStreamHoldsLeavesTheRestUnread) {
    const auto original = Sample(1000);
    const auto compressed = Storage::Gzip::Compress(original);
    std::vector<std::uint8_t> out(600);
    ASSERT_TRUE(Storage::Gzip::ReadExactly(compressed, out));
    EXPECT_TRUE(std::equal(out.begin(), out.end(), original.begin()));
}

TEST(GzipTest, AStreamThatEndsBeforeTheBufferIsFullIsAFailure) {
    const auto compressed = Storage::Gzip::Compress(Sample(100));
    std::vector<std::uint8_t> out(101, 0xEE);
    Base::Status s = Storage::Gzip::ReadExactly(compressed, out);
    EXPECT_FALSE(s);
    EXPECT_NE(s.Message().find("after 100 of 101 bytes"), std::string::npos) << s.Message();
}

TEST(GzipTest, TruncatedCorruptOrForeignInputIsAFailure) {
    const auto original = Sample(4000);
    const auto compressed = Storage::Gzip::Compress(original);
    std::vector<std::uint8_t> out(original.size());

    std::vector<std::uint8_t> truncated(compressed.begin(), compressed.begin() + compressed.size() / 2);
    EXPECT_FALSE(Storage::Gzip::ReadExactly(truncated, out));

    std::vector<std::uint8_t> corrupt = compressed;
    corrupt[compressed.size() / 2] ^= 0xFF;
    corrupt[compressed.size() / 2 + 1] ^= 0x55;
    std::vector<std::uint8_t> corruptOut(original.size());
    bool ok = static_cast<bool>(Storage::Gzip::ReadExactly(corrupt, corruptOut));
    EXPECT_TRUE(!ok || corruptOut != original);

    std::vector<std::uint8_t> badCheck = compressed;
    badCheck[badCheck.size() - 8] ^= 0x01;  // CRC-32 of the trailer
    EXPECT_FALSE(Storage::Gzip::ReadExactly(badCheck, out));

    const std::vector<std::uint8_t> notGzip = {'h', 'e', 'l', 'l', 'o', 0, 0, 0, 0, 0, 0, 0};
    EXPECT_FALSE(Storage::Gzip::ReadExactly(notGzip, out));
    EXPECT_FALSE(Storage::Gzip::ReadExactly({}, out));
}

TEST(GzipTest, AnEmptyBufferNeedsNoStream) {
    std::vector<std::uint8_t> none;
    EXPECT_TRUE(Storage::Gzip::ReadExactly(Storage::Gzip::Compress({}), none));
}

}  // namespace
