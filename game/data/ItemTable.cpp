/*
 * Fills one item row from the table reader and hands it to the table registry under its Id. Read
 * has to succeed before Regist, since the key comes from the row just read.
 */
#include "game/data/ItemTable.h"

#include "game/data/Table.h"

bool ItemTable::Read(TableReader& reader) {
    // A refusal by the base stops here, with the fields below untouched.
    if (!BReader::Read(reader))
        return false;
    // The reads go by position, so their order is the column order; swapping two strings would go
    // unnoticed and mix up the texts.
    Id = reader.ReadInt32();
    ItemType =
        reader.ReadEnum<TagManager::Table::Tag::ItemType>("ItemType", TagManager::Table::Tag::ParseItemType);
    ItemNameStringId = reader.ReadString();
    ItemAdsRechargeCount = reader.ReadInt32();
    ItemRechargeIconSpriteName = reader.ReadString();
    ItemRechargeMessageStringId = reader.ReadString();
    ItemRechargeConfirmStringId = reader.ReadString();
    ItemRechargeNeturalStringId = reader.ReadString();
    ItemConsecutiveRechargeCount = reader.ReadInt32();
    ItemContinuityRechargeMessageStringId = reader.ReadString();
    ItemContinuityRechargeConfirmStringId = reader.ReadString();
    ItemContinuityRechargeNeturalStringId = reader.ReadString();
    ItemClaimMessageStringId = reader.ReadString();
    ItemClaimConfirmStringId = reader.ReadString();
    // Read to move past its column, although ItemGameData has no getter for it.
    ReservedCount = reader.ReadInt32();
    return true;
}

bool ItemTable::Regist() {
    Table::Add(Table::ItemTable, *this);
    return true;
}

std::int32_t ItemTable::NUM() const {
    return Id;
}
