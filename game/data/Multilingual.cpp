/*
 * Reads a number and three language texts by position, then registers the row under that number,
 * so Read must come before Regist.
 */
#include "game/data/Multilingual.h"

#include "game/data/Table.h"

bool Multilingual::Read(TableReader& reader) {
    if (!BReader::Read(reader))
        return false;
    Num = reader.ReadInt32();
    Kor = reader.ReadString();
    Eng = reader.ReadString();
    Jpn = reader.ReadString();
    return true;
}

bool Multilingual::Regist() {
    Table::Add(Table::Multilingual, *this);
    return true;
}

std::int32_t Multilingual::NUM() const {
    return Num;
}
