/*
 * Holds one row of player defaults as plain integers, which PlayerGameData reads through member
 * pointers. A column that is not a std::int32_t would not fit its Column helper.
 */
#pragma once

#include <cstdint>
#include <string>

#include "game/data/BReader.h"

/// The player defaults; the game uses the row with id 1.
class PlayerTable : public BReader {
public:
    bool Read(TableReader& reader) override;
    bool Regist() override;
    std::int32_t NUM() const override;

    std::int32_t Id = 0;
    std::int32_t ReservedSeconds = 0;
    // Matches an ItemTable Id; the counts after it belong to the same item kind, and the hint and
    // magic groups repeat the pattern.
    std::int32_t BombItemId = 0;
    std::int32_t BombItemInitCount = 0;
    std::int32_t BombItemTutorialRewardCount = 0;
    std::int32_t BombItemRechargeDailyLimitAdsCount = 0;
    std::int32_t HintItemId = 0;
    std::int32_t HintItemInitCount = 0;
    std::int32_t HintItemTutorialRewardCount = 0;
    std::int32_t HintItemRechargeDailyLimitAdsCount = 0;
    std::int32_t MagicItemId = 0;
    std::int32_t MagicItemInitCount = 0;
    std::int32_t MagicItemTutorialRewardCount = 0;
    std::int32_t MagicItemRechargeDailyLimitAdsCount = 0;
};
