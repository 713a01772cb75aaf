/*
 * Fills the player's default values from one table row and registers it under its Id. After the id
 * and one reserved column come three groups of four, for bomb, hint and magic, each in the same
 * inner order.
 */
#include "game/data/PlayerTable.h"

#include "game/data/Table.h"

bool PlayerTable::Read(TableReader& reader) {
    if (!BReader::Read(reader))
        return false;
    Id = reader.ReadInt32();
    // Must be read even though PlayerGameData has no getter for it; otherwise each later column
    // would take its neighbour's value.
    ReservedSeconds = reader.ReadInt32();
    BombItemId = reader.ReadInt32();
    BombItemInitCount = reader.ReadInt32();
    BombItemTutorialRewardCount = reader.ReadInt32();
    BombItemRechargeDailyLimitAdsCount = reader.ReadInt32();
    HintItemId = reader.ReadInt32();
    HintItemInitCount = reader.ReadInt32();
    HintItemTutorialRewardCount = reader.ReadInt32();
    HintItemRechargeDailyLimitAdsCount = reader.ReadInt32();
    MagicItemId = reader.ReadInt32();
    MagicItemInitCount = reader.ReadInt32();
    MagicItemTutorialRewardCount = reader.ReadInt32();
    MagicItemRechargeDailyLimitAdsCount = reader.ReadInt32();
    return true;
}

bool PlayerTable::Regist() {
    Table::Add(Table::PlayerTable, *this);
    return true;
}

std::int32_t PlayerTable::NUM() const {
    return Id;
}
