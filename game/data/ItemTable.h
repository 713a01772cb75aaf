/*
 * Holds the columns of one item row as plain public fields, filled by Read and keyed by NUM.
 * ItemGameData shares the row as const and reads its texts through member pointers, so a text
 * column must stay a std::string to be usable there.
 */
#pragma once

#include <cstdint>
#include <string>

#include "game/data/BReader.h"
#include "game/data/TagManagerTable.h"

/// One item kind: its type, texts, icon and advert recharge count.
class ItemTable : public BReader {
public:
    bool Read(TableReader& reader) override;
    bool Regist() override;
    std::int32_t NUM() const override;

    std::int32_t Id = 0;
    // Bomb before anything is read, the same value ItemGameData reports for an item without a row.
    TagManager::Table::Tag::ItemType ItemType = TagManager::Table::Tag::ItemType::Bomb;
    std::string ItemNameStringId;
    std::int32_t ItemAdsRechargeCount = 0;
    std::string ItemRechargeIconSpriteName;
    std::string ItemRechargeMessageStringId;
    std::string ItemRechargeConfirmStringId;
    std::string ItemRechargeNeturalStringId;
    std::int32_t ItemConsecutiveRechargeCount = 0;
    std::string ItemContinuityRechargeMessageStringId;
    std::string ItemContinuityRechargeConfirmStringId;
    std::string ItemContinuityRechargeNeturalStringId;
    std::string ItemClaimMessageStringId;
    std::string ItemClaimConfirmStringId;
    std::int32_t ReservedCount = 0;
};
