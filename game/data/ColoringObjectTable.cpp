/*
 * Fills one colouring-object row from a reader and enters it in the shared table. `Read` has to
 * succeed first, because `Regist` and `NUM` work from the fields it sets.
 */
#include "game/data/ColoringObjectTable.h"

#include "game/data/Table.h"

bool ColoringObjectTable::Read(TableReader& reader) {
    if (!BReader::Read(reader))
        return false;
    // Fields are taken one after another, so these calls must keep the column order of the stored
    // row; one moved call would shift the values after it.
    Id = reader.ReadInt32();
    ObjectTemplateFilePath = reader.ReadString();
    ThumbSpriteAtlasPath = reader.ReadString();
    ThumbCompleteSpriteName = reader.ReadString();
    ThumbIncompleteSpriteName = reader.ReadString();
    AssetBundleFilePath = reader.ReadString();
    ObjectLockType = reader.ReadEnum<TagManager::Table::Tag::ObjectLockType>(
        "ObjectLockType", TagManager::Table::Tag::ParseObjectLockType);
    UnlockAdCount = reader.ReadInt32();
    ReservedId = reader.ReadInt32();
    DioramaId = reader.ReadInt32();
    HealingMsgStartID = reader.ReadInt32();
    HealingMsgEndID = reader.ReadInt32();
    SortOrder = reader.ReadInt32();
    return true;
}

bool ColoringObjectTable::Regist() {
    Table::Add(Table::ColoringObjectTable, *this);
    return true;
}

std::int32_t ColoringObjectTable::NUM() const {
    return Id;
}
