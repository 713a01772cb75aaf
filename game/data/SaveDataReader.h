#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "platform/base/ByteReader.h"

namespace Content::GameData {

/// Reads the save's little-endian fields over its bytes and carries the file's version for the records'
/// version gates (a field marked "from version n" is read only when `Version() >= n`). Every read checks
/// the bytes left first and throws `SaveFormatError`, naming the field and its offset, when they run out.
class SaveDataReader {
public:
    explicit SaveDataReader(std::span<const std::uint8_t> data) : reader_(data) {}

    /// The version read from the file; records consult it for their gates.
    std::int32_t Version() const { return version_; }
    void SetVersion(std::int32_t version) { version_ = version; }

    std::int32_t ReadInt32(std::string_view field) { return Read(&Base::ByteReader::ReadInt32, field); }
    std::uint16_t ReadUInt16(std::string_view field) { return Read(&Base::ByteReader::ReadUInt16, field); }
    std::int64_t ReadInt64(std::string_view field) { return Read(&Base::ByteReader::ReadInt64, field); }
    std::uint8_t ReadByte(std::string_view field) { return Read(&Base::ByteReader::ReadUInt8, field); }
    /// One byte; any value but 0 is true.
    bool ReadBool(std::string_view field);
    /// Consumes reserved bytes.
    void Skip(std::size_t count, std::string_view field);

    std::size_t Position() const { return reader_.Position(); }
    std::size_t Remaining() const { return reader_.Remaining(); }

private:
    template <class T>
    T Read(bool (Base::ByteReader::*read)(T&), std::string_view field) {
        T value{};
        if (!(reader_.*read)(value))
            Ends(field, sizeof(T));
        return value;
    }
    [[noreturn]] void Ends(std::string_view field, std::size_t size) const;

    Base::ByteReader reader_;
    std::int32_t version_ = 0;
};

}  // namespace Content::GameData
