/*
 * Defaults for table rows: nothing read, nothing registered, key 0.
 */
#include "game/data/BReader.h"

bool BReader::Read(TableReader& reader) {
    return reader.Position() < reader.Length();
}

bool BReader::Regist() {
    return true;
}

std::int32_t BReader::NUM() const {
    return 0;
}
