/*
 * Reads a number and three texts in fixed column order and registers the row, with Num as its key.
 */
#include "game/data/PR.h"

#include "game/data/Table.h"

bool PR::Read(TableReader& reader) {
    if (!BReader::Read(reader))
        return false;
    Num = reader.ReadInt32();
    Type = reader.ReadString();
    Key = reader.ReadString();
    Value = reader.ReadString();
    return true;
}

bool PR::Regist() {
    Table::Add(Table::PR, *this);
    return true;
}

std::int32_t PR::NUM() const {
    return Num;
}
