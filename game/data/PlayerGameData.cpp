/*
 * Reads and writes the player's save record and answers questions about the player's table row.
 * Reading follows the file's version and leaves defaults for fields an older save lacks, while
 * Save writes one full layout whatever version was read. Row values pass through Column, and the
 * play stamps come from TrustedClock rather than the device clock.
 */
#include "game/data/PlayerGameData.h"

#include <algorithm>
#include <limits>

#include "game/data/SaveDataReader.h"
#include "game/data/TableDataManager.h"
#include "game/data/TrustedClock.h"

namespace Content::GameData {
namespace {

// Byte counts of the reserved gaps. The reading constructor and Save share them, so changing one
// shifts every field after it and makes existing saves unreadable.
constexpr std::size_t ReservedIdTail = 8;
constexpr std::size_t ReservedCounterTail = 2;
constexpr std::size_t ReservedVersion6 = 8;
constexpr std::size_t ReservedVersion7 = 8;

void WriteZeros(Base::ByteWriter& writer, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i)
        writer.WriteUInt8(0);
}

}  // namespace

// The id is read through playerTableRaw, declared before it, because row is empty after the move.
PlayerGameData::PlayerGameData(std::shared_ptr<const ::PlayerTable> row)
    : playerTableRaw(std::move(row)), id(playerTableRaw ? playerTableRaw->Id : 0) {}

PlayerGameData::PlayerGameData(SaveDataReader& reader) {
    // The gates run in file order and each adds bytes at the end: the record takes 12 bytes in
    // version 1, 13 from version 2, 17 from 4, 33 from 5, 41 from 6 and 49 from 7. A new field
    // needs its own gate after the last one.
    const std::int32_t version = reader.Version();
    id = reader.ReadInt32("player id");
    reader.Skip(ReservedIdTail, "player reserved bytes");
    if (version >= 2)
        reviewRequestConfirmed = reader.ReadBool("review flag");
    if (version >= 4) {
        rewardAdAccumImpressionCount = reader.ReadUInt16("reward advert counter");
        reader.Skip(ReservedCounterTail, "player reserved bytes");
    }
    if (version >= 5) {
        firstPlayStampUnixTime = reader.ReadInt64("first-play stamp");
        lastPlayStampUnixTime = reader.ReadInt64("last-play stamp");
    }
    if (version >= 6)
        reader.Skip(ReservedVersion6, "player reserved bytes");
    if (version >= 7)
        reader.Skip(ReservedVersion7, "player reserved bytes");
    // The row is not part of the save; it is found again by id and stays null without a table
    // manager.
    if (auto tables = TableDataManager::Instance())
        playerTableRaw = tables->GetPlayerTableRow(id);
}

void PlayerGameData::Save(Base::ByteWriter& writer) const {
    // Always 49 bytes, which the reading constructor takes in full only from version 7 on, so the
    // file's version must be at least that.
    writer.WriteInt32(id);
    WriteZeros(writer, ReservedIdTail);
    writer.WriteBool(reviewRequestConfirmed);
    // The counter has 16 bits in the file; a count beyond them is kept at the largest it can hold.
    writer.WriteUInt16(static_cast<std::uint16_t>(std::clamp<std::int32_t>(
        rewardAdAccumImpressionCount, 0, std::numeric_limits<std::uint16_t>::max())));
    WriteZeros(writer, ReservedCounterTail);
    writer.WriteInt64(firstPlayStampUnixTime);
    writer.WriteInt64(lastPlayStampUnixTime);
    // Covers both late gaps in one run of 16 zeros; whatever a loaded save held there is not
    // carried over.
    WriteZeros(writer, ReservedVersion6 + ReservedVersion7);
}

// The member pointer picks the column, so the null check lives in one place. It fits only
// std::int32_t columns.
std::int32_t PlayerGameData::Column(std::int32_t PlayerTable::*column) const {
    return playerTableRaw ? (*playerTableRaw).*column : 0;
}

std::int32_t PlayerGameData::BombItemId() const {
    return Column(&::PlayerTable::BombItemId);
}
std::int32_t PlayerGameData::HintItemId() const {
    return Column(&::PlayerTable::HintItemId);
}
std::int32_t PlayerGameData::MagicItemId() const {
    return Column(&::PlayerTable::MagicItemId);
}
std::int32_t PlayerGameData::BombItemTutorialRewardCount() const {
    return Column(&::PlayerTable::BombItemTutorialRewardCount);
}
std::int32_t PlayerGameData::HintItemTutorialRewardCount() const {
    return Column(&::PlayerTable::HintItemTutorialRewardCount);
}
std::int32_t PlayerGameData::MagicItemTutorialRewardCount() const {
    return Column(&::PlayerTable::MagicItemTutorialRewardCount);
}
std::int32_t PlayerGameData::BombItemInitCount() const {
    return Column(&::PlayerTable::BombItemInitCount);
}
std::int32_t PlayerGameData::HintItemInitCount() const {
    return Column(&::PlayerTable::HintItemInitCount);
}
std::int32_t PlayerGameData::MagicItemInitCount() const {
    return Column(&::PlayerTable::MagicItemInitCount);
}
// A daily-limit column like those of the hint and magic getters below, despite the shorter name;
// not to be confused with ItemGameData::ItemAdsRechargeCount, which comes from the item's row.
std::int32_t PlayerGameData::BombItemAdsRechargeCount() const {
    return Column(&::PlayerTable::BombItemRechargeDailyLimitAdsCount);
}
std::int32_t PlayerGameData::HintItemRechargeDailyLimitAdsCount() const {
    return Column(&::PlayerTable::HintItemRechargeDailyLimitAdsCount);
}
std::int32_t PlayerGameData::MagicItemRechargeDailyLimitAdsCount() const {
    return Column(&::PlayerTable::MagicItemRechargeDailyLimitAdsCount);
}

// Replaces any earlier stamp, so the caller decides whether this really is the first play.
bool PlayerGameData::RecordFirstPlayUnixTime() {
    firstPlayStampUnixTime = TrustedClock::CurrentMilliSecTime();
    return true;
}

bool PlayerGameData::RecordLastPlayUnixTime() {
    lastPlayStampUnixTime = TrustedClock::CurrentMilliSecTime();
    return true;
}

}  // namespace Content::GameData
