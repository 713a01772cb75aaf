/*
 * Fills one diorama row from a reader and enters it in the shared table, with `Id` as its number.
 * `Read` comes first, as the other two methods use what it stored.
 */
#include "game/data/DioramaTable.h"

#include "game/data/Table.h"

bool DioramaTable::Read(TableReader& reader) {
    if (!BReader::Read(reader))
        return false;
    // The order of these calls is the column order of the stored row.
    Id = reader.ReadInt32();
    NameStringId = reader.ReadString();
    IsAvailable = reader.ReadBoolean();
    IsTimeOpen = reader.ReadBoolean();
    // Kept as text; `DioramaGameData` parses it when first asked, so a malformed time does not
    // make the row fail.
    OpenTime = reader.ReadString();
    UnlockAdCount = reader.ReadInt32();
    ColoredThumbAtlasPath = reader.ReadString();
    ColoredThumbSpriteName = reader.ReadString();
    NotColoredThumbAtlasPath = reader.ReadString();
    NotColoredThumbSpriteName = reader.ReadString();
    SceneFilePath = reader.ReadString();
    ColoringObjectAssetBundleName = reader.ReadString();
    ThemeId = reader.ReadInt32();
    HealingMsgStringId = reader.ReadString();
    SortOrder = reader.ReadInt32();
    return true;
}

bool DioramaTable::Regist() {
    Table::Add(Table::DioramaTable, *this);
    return true;
}

std::int32_t DioramaTable::NUM() const {
    return Id;
}
