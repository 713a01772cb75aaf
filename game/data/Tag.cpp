/*
 * Reads one row as an integer and four strings, in that fixed column order, once the base class's
 * read succeeds.
 */
#include "game/data/Tag.h"

bool Tag::Read(TableReader& reader) {
    if (!BReader::Read(reader))
        return false;
    Num = reader.ReadInt32();
    Type = reader.ReadString();
    ObjectLockType = reader.ReadString();
    ItemType = reader.ReadString();
    Reserved = reader.ReadString();
    return true;
}

bool Tag::Regist() {
    return true;
}

std::int32_t Tag::NUM() const {
    return Num;
}
