/*
 * Fills a theme row from a table reader, adds it to `Table::ThemeTable` and gives its id as the
 * row number.
 */
#include "game/data/ThemeTable.h"

#include "game/data/Table.h"

bool ThemeTable::Read(TableReader& reader) {
    if (!BReader::Read(reader))
        return false;
    Id = reader.ReadInt32();
    ThemeNameStringId = reader.ReadString();
    return true;
}

bool ThemeTable::Regist() {
    Table::Add(Table::ThemeTable, *this);
    return true;
}

std::int32_t ThemeTable::NUM() const {
    return Id;
}
