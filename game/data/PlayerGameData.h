#pragma once

#include <cstdint>
#include <memory>

#include "game/data/PlayerTable.h"
#include "platform/base/ByteReader.h"
#include "platform/mvvm/ObservableObject.h"

namespace Content::GameData {

class SaveDataReader;

/// The player's record: the defaults of its `PlayerTable` row, the play time stamps (whole milliseconds since
/// 1970-01-01 UTC from the trusted clock), the rewarded-advert counter and the review answer. One per run,
/// owned by the data service; it reaches storage with the next whole save.
class PlayerGameData : public Mvvm::ObservableObject {
public:
    /// A new player on its row (id 1 for a new game); stamps 0, counter 0, review not answered.
    explicit PlayerGameData(std::shared_ptr<const ::PlayerTable> row);
    /// Reads the player record of a save and looks its row up by id (null when the tables lack it).
    explicit PlayerGameData(SaveDataReader& reader);

    /// Writes the player record with every version-8 field; reserved fields as 0.
    void Save(Base::ByteWriter& writer) const;

    std::int32_t Id() const { return id; }
    /// The row of `Id`; null when a saved id has no row. The row's columns below read 0 then.
    const std::shared_ptr<const ::PlayerTable>& PlayerTableRaw() const { return playerTableRaw; }

    /// The item ids of the three item kinds.
    std::int32_t BombItemId() const;
    std::int32_t HintItemId() const;
    std::int32_t MagicItemId() const;
    /// Items granted when that item's first-use tooltip is closed.
    std::int32_t BombItemTutorialRewardCount() const;
    std::int32_t HintItemTutorialRewardCount() const;
    std::int32_t MagicItemTutorialRewardCount() const;
    std::int32_t BombItemInitCount() const;
    std::int32_t HintItemInitCount() const;
    std::int32_t MagicItemInitCount() const;
    /// The row's `BombItemRechargeDailyLimitAdsCount`.
    std::int32_t BombItemAdsRechargeCount() const;
    std::int32_t HintItemRechargeDailyLimitAdsCount() const;
    std::int32_t MagicItemRechargeDailyLimitAdsCount() const;

    std::int64_t FirstPlayStampUnixTime() const { return firstPlayStampUnixTime; }
    std::int64_t LastPlayStampUnixTime() const { return lastPlayStampUnixTime; }
    /// Stamps the first play with the trusted clock's now; always true.
    bool RecordFirstPlayUnixTime();
    /// Stamps the last play with the trusted clock's now; always true.
    bool RecordLastPlayUnixTime();
    /// A last play has been recorded (stamp above 0).
    bool IsValidLastPlayStampUnitTime() const { return lastPlayStampUnixTime > 0; }

    /// Rewarded adverts that earned their reward, over the whole game. Saved in 16 bits: a save writes
    /// at most 65535.
    std::int32_t RewardAdAccumImpressionCount() const { return rewardAdAccumImpressionCount; }
    void IncRewardAdAccumImpressionCount() { ++rewardAdAccumImpressionCount; }

    bool ReviewRequestConfirmed() const { return reviewRequestConfirmed; }
    void ConfirmReviewRequest() { reviewRequestConfirmed = true; }

private:
    std::int32_t Column(std::int32_t PlayerTable::*column) const;

    std::shared_ptr<const ::PlayerTable> playerTableRaw;
    std::int32_t id = 0;
    bool reviewRequestConfirmed = false;
    std::int32_t rewardAdAccumImpressionCount = 0;
    std::int64_t firstPlayStampUnixTime = 0;
    std::int64_t lastPlayStampUnixTime = 0;
};

}  // namespace Content::GameData
