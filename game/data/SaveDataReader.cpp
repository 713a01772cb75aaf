#include "game/data/SaveDataReader.h"

#include <string>

#include "game/data/SaveFormatError.h"

namespace Content::GameData {

void SaveDataReader::Ends(std::string_view field, std::size_t size) const {
    throw SaveFormatError("data ends inside " + std::string(field) + " (" + std::to_string(size) +
                          " bytes at offset " + std::to_string(reader_.Position()) + ", " +
                          std::to_string(reader_.Remaining()) + " left)");
}

std::int32_t SaveDataReader::ReadInt32(std::string_view field) {
    std::int32_t value = 0;
    if (!reader_.ReadInt32(value))
        Ends(field, 4);
    return value;
}

std::uint16_t SaveDataReader::ReadUInt16(std::string_view field) {
    std::uint16_t value = 0;
    if (!reader_.ReadUInt16(value))
        Ends(field, 2);
    return value;
}

std::int64_t SaveDataReader::ReadInt64(std::string_view field) {
    std::int64_t value = 0;
    if (!reader_.ReadInt64(value))
        Ends(field, 8);
    return value;
}

std::uint8_t SaveDataReader::ReadByte(std::string_view field) {
    std::uint8_t value = 0;
    if (!reader_.ReadUInt8(value))
        Ends(field, 1);
    return value;
}

bool SaveDataReader::ReadBool(std::string_view field) {
    return ReadByte(field) != 0;
}

void SaveDataReader::Skip(std::size_t count, std::string_view field) {
    if (!reader_.Skip(count))
        Ends(field, count);
}

}  // namespace Content::GameData
