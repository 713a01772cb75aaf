#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/storage/Int32List.h"

namespace Storage {

/// One object of a serialisable class whose single member is the platform's generic list of 32-bit
/// integers, as an MS-NRBF stream (the binary format of the platform's object serialiser).
///
/// The stream is exactly: the header (root 1), the class's library (id 2), the class record (id 1) with
/// its member typed as the system list class and given as a reference to id 3, the list (id 3) with its
/// members "_items" (a reference to id 4), "_size" and "_version", the Int32 array (id 4) with every entry
/// of the backing array, and the end record.
struct NrbfListObject {
    std::string libraryName;
    std::string className;
    std::string memberName;
    Int32List list;

    /// The identity string the platform's serialiser writes for its list of 32-bit integers.
    static const std::string& ListTypeName();

    std::vector<std::uint8_t> Write() const;

    /// Reads a stream of exactly the layout above (any library name, class and member name). Every length
    /// is checked against the bytes left before anything is allocated; anything else, trailing bytes
    /// included, is refused with the reason in `error`.
    static std::optional<NrbfListObject> Read(std::span<const std::uint8_t> bytes, std::string& error);
};

}  // namespace Storage
