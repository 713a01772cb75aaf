/*
 * Decodes the integer, boolean and string columns of table rows by moving one ByteReader forward,
 * so columns must be read in the order the file stores them. A read that cannot succeed throws, so
 * callers need no check on the value returned.
 */
#include "game/data/TableReader.h"

#include <string>

void TableReader::EndOfData(std::string_view what) const {
    throw TableFormatError("Unable to read beyond the end of the data: " + std::string(what) + " at byte " +
                           std::to_string(reader_.Position()) + " of " + std::to_string(reader_.Size()));
}

std::int32_t TableReader::ReadInt32() {
    std::int32_t value = 0;
    if (!reader_.ReadInt32(value))
        EndOfData("Int32");
    return value;
}

bool TableReader::ReadBoolean() {
    bool value = false;
    if (!reader_.ReadBool(value))
        EndOfData("bool");
    return value;
}

std::string TableReader::ReadString() {
    std::uint32_t length = 0;
    for (int group = 0;; ++group) {
        std::uint8_t byte = 0;
        if (!reader_.ReadUInt8(byte))
            EndOfData("string length");
        if (group == 4) {
            // The fifth byte carries only the top 4 bits of a 32-bit count and ends the prefix.
            if (byte > 0x0F)
                throw TableFormatError("Bad 7-bit string length at byte " + std::to_string(Position() - 1));
            length |= static_cast<std::uint32_t>(byte) << 28;
            break;
        }
        // Each byte adds 7 bits, and its top bit says that another follows: 0xAC 0x02 gives 44 +
        // (2 << 7) = 300.
        length |= static_cast<std::uint32_t>(byte & 0x7F) << (7 * group);
        if ((byte & 0x80) == 0)
            break;
    }
    // A fifth byte of 0x08 to 0x0F sets bit 31, which a signed 32-bit count would hold as a
    // negative number.
    if (length > 0x7FFF'FFFFu)
        throw TableFormatError("Negative string length " + std::to_string(length));
    if (length > reader_.Remaining()) {
        throw TableFormatError("String of " + std::to_string(length) + " bytes with " +
                               std::to_string(reader_.Remaining()) + " left at byte " +
                               std::to_string(Position()));
    }
    std::string text;
    reader_.ReadString(length, text);
    return text;
}
