#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/base/ByteReader.h"

/// A table file that cannot be read: data ending inside a row, a bad length, an unknown enum name, a key
/// that is already registered.
class TableFormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Little-endian reader over a table file's bytes. Every read checks what is left first and throws
/// `TableFormatError` when the data cannot hold it; a string's length prefix takes at most 5 bytes and never
/// exceeds the bytes left, so nothing is allocated from an unchecked count.
class TableReader {
public:
    explicit TableReader(std::span<const std::uint8_t> data) : reader_(data) {}

    std::int32_t ReadInt32();
    /// One byte; any value but 0 is true.
    bool ReadBoolean();
    /// A byte count in 7-bit groups, least significant first, then that many bytes of UTF-8.
    std::string ReadString();
    /// A string column holding an enumerator's name, matched case-sensitively by `parse`.
    template <class E, class Parse>
    E ReadEnum(std::string_view enumName, Parse parse) {
        std::string name = ReadString();
        if (auto value = parse(name))
            return *value;
        throw TableFormatError("Requested value '" + name + "' was not found in enum " +
                               std::string(enumName));
    }

    std::size_t Position() const { return reader_.Position(); }
    std::size_t Length() const { return reader_.Size(); }

private:
    [[noreturn]] void EndOfData(std::string_view what) const;

    Base::ByteReader reader_;
};
