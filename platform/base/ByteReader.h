#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace Base {

/// Little-endian reader over a byte span. Every read checks the bytes left first: a read that does not fit
/// reads nothing, returns false and marks the reader failed (the failure sticks).
class ByteReader {
public:
    explicit ByteReader(std::span<const std::uint8_t> data) : data_(data) {}

    bool ReadUInt8(std::uint8_t& out);
    bool ReadInt8(std::int8_t& out);
    bool ReadBool(bool& out);  ///< one byte, non-zero is true
    bool ReadUInt16(std::uint16_t& out);
    bool ReadInt16(std::int16_t& out);
    bool ReadUInt32(std::uint32_t& out);
    bool ReadInt32(std::int32_t& out);
    bool ReadUInt64(std::uint64_t& out);
    bool ReadInt64(std::int64_t& out);
    bool ReadFloat(float& out);
    bool ReadDouble(double& out);
    /// Big-endian variants for network formats.
    bool ReadUInt32BE(std::uint32_t& out);

    /// Copies `count` bytes; fails without allocating when fewer are left.
    bool ReadBytes(std::size_t count, std::vector<std::uint8_t>& out);
    bool ReadString(std::size_t byteCount, std::string& out);
    /// A view of the next `count` bytes, consumed.
    bool ReadSpan(std::size_t count, std::span<const std::uint8_t>& out);
    bool Skip(std::size_t count);

    std::size_t Position() const { return position_; }
    std::size_t Remaining() const { return data_.size() - position_; }
    std::size_t Size() const { return data_.size(); }
    bool AtEnd() const { return position_ == data_.size(); }
    bool Failed() const { return failed_; }

private:
    bool Take(std::size_t count, const std::uint8_t*& at);

    std::span<const std::uint8_t> data_;
    std::size_t position_ = 0;
    bool failed_ = false;
};

/// Little-endian writer into a growing byte buffer.
class ByteWriter {
public:
    void WriteUInt8(std::uint8_t v) { bytes_.push_back(v); }
    void WriteInt8(std::int8_t v) { bytes_.push_back(static_cast<std::uint8_t>(v)); }
    void WriteBool(bool v) { bytes_.push_back(v ? 1 : 0); }
    void WriteUInt16(std::uint16_t v);
    void WriteInt16(std::int16_t v) { WriteUInt16(static_cast<std::uint16_t>(v)); }
    void WriteUInt32(std::uint32_t v);
    void WriteInt32(std::int32_t v) { WriteUInt32(static_cast<std::uint32_t>(v)); }
    void WriteUInt64(std::uint64_t v);
    void WriteInt64(std::int64_t v) { WriteUInt64(static_cast<std::uint64_t>(v)); }
    void WriteFloat(float v);
    void WriteDouble(double v);
    void WriteUInt32BE(std::uint32_t v);
    void WriteBytes(std::span<const std::uint8_t> bytes);
    void WriteString(std::string_view text);
    /// The text's byte count in 7-bit groups (low first, the high bit set on all but the last), then the
    /// text.
    void WriteLengthPrefixedString(std::string_view text);

    std::size_t Size() const { return bytes_.size(); }
    const std::vector<std::uint8_t>& Bytes() const { return bytes_; }
    std::vector<std::uint8_t> Take() { return std::move(bytes_); }

private:
    std::vector<std::uint8_t> bytes_;
};

}  // namespace Base
