/*
 * Supplies the failing exit shared by the save reads, along with the bool and skip reads built on
 * it.
 */
#include "game/data/SaveDataReader.h"

#include <string>

#include "game/data/SaveFormatError.h"

namespace Content::GameData {

void SaveDataReader::Ends(std::string_view field, std::size_t size) const {
    // With the reader at offset 20 and 2 bytes left, an Int32 gives "data ends inside item stack
    // (4 bytes at offset 20, 2 left)".
    throw SaveFormatError("data ends inside " + std::string(field) + " (" + std::to_string(size) +
                          " bytes at offset " + std::to_string(reader_.Position()) + ", " +
                          std::to_string(reader_.Remaining()) + " left)");
}

bool SaveDataReader::ReadBool(std::string_view field) {
    return ReadByte(field) != 0;
}

void SaveDataReader::Skip(std::size_t count, std::string_view field) {
    if (!reader_.Skip(count))
        Ends(field, count);
}

}  // namespace Content::GameData
