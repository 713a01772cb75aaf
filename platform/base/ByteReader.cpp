/*
 * Decodes and encodes fixed-size numbers, strings and raw bytes without depending on the host's
 * byte order. On the reading side everything goes through Take, which checks the bounds and moves
 * the position, so the typed reads only convert the bytes it hands them. On the writing side the
 * calls append to one growing buffer, and floating-point values travel as the integer of the same
 * width.
 */
#include "platform/base/ByteReader.h"

#include <bit>
#include <cstring>

namespace Base {
namespace {

// Builds the value from single bytes, so the source needs no alignment. The bytes 34 12 (hex) give
// 0x1234.
template <class T>
T LoadLittle(const std::uint8_t* at) {
    using U = std::make_unsigned_t<T>;
    U value = 0;
    for (std::size_t i = 0; i < sizeof(T); ++i) {
        // The byte is widened to U before the shift; left as a promoted int, shifts of 32 and more
        // for 64-bit types would be undefined.
        value |= static_cast<U>(static_cast<U>(at[i]) << (8 * i));
    }
    return static_cast<T>(value);
}

// The mirror of LoadLittle: 0x1234 appends 34 and then 12 (hex). Shifting the unsigned form keeps
// negative values well defined.
template <class T>
void StoreLittle(std::vector<std::uint8_t>& out, T v) {
    using U = std::make_unsigned_t<T>;
    U value = static_cast<U>(v);
    for (std::size_t i = 0; i < sizeof(T); ++i) {
        out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
    }
}

}  // namespace

// The count is compared with the bytes left instead of being added to the position, so a huge
// count from the data cannot wrap around. A refused read leaves the position and `at` as they
// were, and after one failure even a zero-byte read is refused.
bool ByteReader::Take(std::size_t count, const std::uint8_t*& at) {
    if (failed_ || count > Remaining()) {
        failed_ = true;
        return false;
    }
    at = data_.data() + position_;
    position_ += count;
    return true;
}

bool ByteReader::ReadUInt8(std::uint8_t& out) {
    const std::uint8_t* at;
    if (!Take(1, at))
        return false;
    out = *at;
    return true;
}

bool ByteReader::ReadInt8(std::int8_t& out) {
    std::uint8_t v;
    if (!ReadUInt8(v))
        return false;
    out = static_cast<std::int8_t>(v);
    return true;
}

bool ByteReader::ReadBool(bool& out) {
    std::uint8_t v;
    if (!ReadUInt8(v))
        return false;
    out = v != 0;
    return true;
}

// Generates one reader per integer type. `out` is written only on success, so a caller's default
// survives a failed read.
#define BASE_READ_LITTLE(Name, Type)   \
    bool ByteReader::Name(Type& out) { \
        const std::uint8_t* at;        \
        if (!Take(sizeof(Type), at))   \
            return false;              \
        out = LoadLittle<Type>(at);    \
        return true;                   \
    }

BASE_READ_LITTLE(ReadUInt16, std::uint16_t)
BASE_READ_LITTLE(ReadInt16, std::int16_t)
BASE_READ_LITTLE(ReadUInt32, std::uint32_t)
BASE_READ_LITTLE(ReadInt32, std::int32_t)
BASE_READ_LITTLE(ReadUInt64, std::uint64_t)
BASE_READ_LITTLE(ReadInt64, std::int64_t)
#undef BASE_READ_LITTLE

bool ByteReader::ReadFloat(float& out) {
    std::uint32_t bits;
    if (!ReadUInt32(bits))
        return false;
    out = std::bit_cast<float>(bits);
    return true;
}

bool ByteReader::ReadDouble(double& out) {
    std::uint64_t bits;
    if (!ReadUInt64(bits))
        return false;
    out = std::bit_cast<double>(bits);
    return true;
}

bool ByteReader::ReadUInt32BE(std::uint32_t& out) {
    const std::uint8_t* at;
    if (!Take(4, at))
        return false;
    // Each of the first three bytes is widened to 32 bits unsigned before its shift, as a plain
    // int would overflow at 24. The bytes 00 00 01 02 give 258.
    out = (std::uint32_t{at[0]} << 24) | (std::uint32_t{at[1]} << 16) | (std::uint32_t{at[2]} << 8) | at[3];
    return true;
}

bool ByteReader::ReadBytes(std::size_t count, std::vector<std::uint8_t>& out) {
    const std::uint8_t* at;
    if (!Take(count, at))
        return false;
    out.assign(at, at + count);
    return true;
}

bool ByteReader::ReadString(std::size_t byteCount, std::string& out) {
    const std::uint8_t* at;
    if (!Take(byteCount, at))
        return false;
    out.assign(reinterpret_cast<const char*>(at), byteCount);
    return true;
}

bool ByteReader::ReadSpan(std::size_t count, std::span<const std::uint8_t>& out) {
    const std::uint8_t* at;
    if (!Take(count, at))
        return false;
    // The span points into the reader's input, so it is valid only as long as that buffer is.
    out = std::span<const std::uint8_t>(at, count);
    return true;
}

bool ByteReader::Skip(std::size_t count) {
    const std::uint8_t* at;
    return Take(count, at);
}

void ByteWriter::WriteUInt16(std::uint16_t v) {
    StoreLittle(bytes_, v);
}
void ByteWriter::WriteUInt32(std::uint32_t v) {
    StoreLittle(bytes_, v);
}
void ByteWriter::WriteUInt64(std::uint64_t v) {
    StoreLittle(bytes_, v);
}
void ByteWriter::WriteFloat(float v) {
    WriteUInt32(std::bit_cast<std::uint32_t>(v));
}
void ByteWriter::WriteDouble(double v) {
    WriteUInt64(std::bit_cast<std::uint64_t>(v));
}

void ByteWriter::WriteUInt32BE(std::uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) {
        bytes_.push_back(static_cast<std::uint8_t>(v >> shift));
    }
}

void ByteWriter::WriteBytes(std::span<const std::uint8_t> bytes) {
    bytes_.insert(bytes_.end(), bytes.begin(), bytes.end());
}

void ByteWriter::WriteString(std::string_view text) {
    bytes_.insert(bytes_.end(), text.begin(), text.end());
}

// A length of 300 is written as AC 02 (hex): the low group 0x2C with the high bit set, then 2. The
// loop tests at the end so that an empty text still writes its single zero byte.
void ByteWriter::WriteLengthPrefixedString(std::string_view text) {
    std::size_t n = text.size();
    do {
        const auto group = static_cast<std::uint8_t>(n & 0x7F);
        n >>= 7;
        // `n` is already shifted here, so a non-zero value means another group follows.
        WriteUInt8(n != 0 ? group | 0x80 : group);
    } while (n != 0);
    WriteString(text);
}

}  // namespace Base
