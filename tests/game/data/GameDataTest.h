/*
 * Gives the game data tests a byte builder for hand-written save records and a fixture that fills
 * the content tables with small, predictable rows. The row helpers write to process-wide tables,
 * PrepareTables then derives the object counts from them, and only after that should a test let
 * the service or a repository read them. The fixture empties the tables and pins the time zone
 * before each test and undoes both afterwards, so no state passes from one test to the next. Times
 * come from the base fixture's manual clock, either as a DateTime or as Unix milliseconds.
 */
#pragma once

#include <cstdint>
#include <cstdlib>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/clock/DateTime.h"
#include "game/core/clock/GlobalTimer.h"
#include "game/core/clock/TimeUtil.h"
#include "game/data/ColoringObjectTable.h"
#include "game/data/DioramaTable.h"
#include "game/data/GameDataService.h"
#include "game/data/ItemTable.h"
#include "game/data/PlayerTable.h"
#include "game/data/Table.h"
#include "game/data/TableDataManager.h"
#include "game/data/ThemeTable.h"
#include "platform/base/ByteReader.h"
#include "tests/game/GameTest.h"

namespace GameDataTests {

using Lock = TagManager::Table::Tag::ObjectLockType;
using ItemKind = TagManager::Table::Tag::ItemType;
using State = Content::GameData::ColoringObjectGameData::ColoringCompleteState;
using Brimlow::Utils::DateTime;

/// Save bytes written field by field.
class Bytes {
public:
    // The method name, not the argument, sets the width: I32(1) adds four bytes and U16(0) two.
    // Each appender returns the builder, so a record reads as one chain in byte order.
    Bytes& I32(std::int32_t v) {
        w.WriteInt32(v);
        return *this;
    }
    Bytes& U16(std::uint16_t v) {
        w.WriteUInt16(v);
        return *this;
    }
    Bytes& I64(std::int64_t v) {
        w.WriteInt64(v);
        return *this;
    }
    Bytes& U8(std::uint8_t v) {
        w.WriteUInt8(v);
        return *this;
    }
    // Pads over fields whose content a test doesn't depend on; a count of 0 adds nothing.
    Bytes& Fill(std::size_t count, std::uint8_t v = 0) {
        for (std::size_t i = 0; i < count; ++i)
            w.WriteUInt8(v);
        return *this;
    }
    Bytes& Then(const std::vector<std::uint8_t>& more) {
        w.WriteBytes(more);
        return *this;
    }
    std::vector<std::uint8_t> Get() const { return w.Bytes(); }
    // Lets a chain initialise a vector without calling Get. The bytes are returned by value, so
    // they outlive the temporary builder at the end of the statement.
    operator std::vector<std::uint8_t>() const { return w.Bytes(); }

private:
    Base::ByteWriter w;
};

/// A game test with the content tables, the table manager and the trusted clock forgotten, a data service
/// registered in the application context (the records fetch it from there) and the local zone fixed at
/// UTC+9, so that local and universal times differ.
class GameDataTest : public GameTests::GameTest {
protected:
    GameDataTest() {
        ForgetTables();
        // The text is copied because the pointer from getenv may become invalid once setenv
        // changes the variable. An empty optional means TZ was not set, which differs from set but
        // empty.
        savedZone = std::getenv("TZ") ? std::optional<std::string>(std::getenv("TZ")) : std::nullopt;
        // POSIX zone strings count hours west of Greenwich as positive, so the -9 here means nine
        // hours ahead of UTC.
        setenv("TZ", "JST-9", 1);
        // Makes the C library read TZ again; changing the variable alone need not affect later
        // conversions.
        tzset();
        Container().Register<Content::Service::GameDataService>(service);
    }
    ~GameDataTest() override {
        ForgetTables();
        // A variable that was absent has to be removed again, since an empty TZ is not the same as
        // none.
        if (savedZone)
            setenv("TZ", savedZone->c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }

    static void ForgetTables() { Table::ClearForTests(); }

    static std::shared_ptr<PlayerTable> AddPlayerRow(std::int32_t id = 1) {
        auto row = std::make_shared<PlayerTable>();
        row->Id = id;
        // These ids match the kinds that AddSampleRows gives items 1 to 3, so both places must
        // change together. The counts further down all differ, so a value read from the wrong
        // field shows up in a test.
        row->BombItemId = 1;
        row->HintItemId = 2;
        row->MagicItemId = 3;
        row->BombItemTutorialRewardCount = 4;
        row->HintItemTutorialRewardCount = 5;
        row->MagicItemTutorialRewardCount = 6;
        row->BombItemRechargeDailyLimitAdsCount = 7;
        Table::Add<PlayerTable>(Table::PlayerTable, id, row);
        return row;
    }
    static std::shared_ptr<ItemTable> AddItemRow(std::int32_t id, ItemKind kind = ItemKind::Bomb,
                                                 std::int32_t recharge = 3) {
        auto row = std::make_shared<ItemTable>();
        row->Id = id;
        row->ItemType = kind;
        row->ItemAdsRechargeCount = recharge;
        row->ItemRechargeIconSpriteName = "icon" + std::to_string(id);
        Table::Add<ItemTable>(Table::ItemTable, id, row);
        return row;
    }
    // The opening time is device-local text, as LocalText makes it, and has no effect on the
    // last-updated lookup unless timeOpen is set.
    static std::shared_ptr<DioramaTable> AddDioramaRow(std::int32_t id, std::int32_t themeId,
                                                       std::int32_t sortOrder = 1, bool available = true,
                                                       bool timeOpen = false, std::string openTime = "") {
        auto row = std::make_shared<DioramaTable>();
        row->Id = id;
        row->ThemeId = themeId;
        row->SortOrder = sortOrder;
        row->IsAvailable = available;
        row->IsTimeOpen = timeOpen;
        row->OpenTime = std::move(openTime);
        row->ColoredThumbAtlasPath = "Atlas/" + std::to_string(id);
        row->NotColoredThumbAtlasPath = "Atlas/" + std::to_string(id);
        row->ColoredThumbSpriteName = "colored";
        row->NotColoredThumbSpriteName = "notColored";
        Table::Add<DioramaTable>(Table::DioramaTable, id, row);
        return row;
    }
    static std::shared_ptr<ColoringObjectTable> AddObjectRow(std::int32_t id, std::int32_t dioramaId,
                                                             Lock lock = Lock::Free,
                                                             std::int32_t sortOrder = 1,
                                                             std::int32_t unlockAdCount = 0) {
        auto row = std::make_shared<ColoringObjectTable>();
        row->Id = id;
        row->DioramaId = dioramaId;
        row->ObjectLockType = lock;
        row->SortOrder = sortOrder;
        row->UnlockAdCount = unlockAdCount;
        // Object 2 gets a path ending in Object2.json, and the lookup by object name in the
        // repository tests relies on that pattern.
        row->ObjectTemplateFilePath = "DynamicAssets/Objects/Object" + std::to_string(id) + ".json";
        row->ThumbSpriteAtlasPath = "Thumbs";
        row->ThumbCompleteSpriteName = "done" + std::to_string(id);
        row->ThumbIncompleteSpriteName = "todo" + std::to_string(id);
        Table::Add<ColoringObjectTable>(Table::ColoringObjectTable, id, row);
        return row;
    }
    /// The per-diorama object counts, after the rows are in.
    static void PrepareTables() { Content::TableDataManager::Instance()->PrepareAfterTableLoad(); }

    /// A small content set: player 1; items 1 to 3; dioramas 100033 and 100034 of theme 1 and 100035 of
    /// theme 2; two objects in each diorama.
    static void AddSampleRows() {
        AddPlayerRow();
        AddItemRow(1, ItemKind::Bomb);
        AddItemRow(2, ItemKind::Hint);
        AddItemRow(3, ItemKind::Magic);
        AddDioramaRow(100033, 1, 1);
        AddDioramaRow(100034, 1, 2);
        AddDioramaRow(100035, 2, 1);
        AddObjectRow(103301, 100033);
        // The second object of each diorama has a lock other than Free and a higher sort order, so
        // the sample set mixes free and locked objects.
        AddObjectRow(103302, 100033, Lock::Ads_Reward, 2, 2);
        AddObjectRow(103401, 100034);
        AddObjectRow(103402, 100034, Lock::Time, 2);
        AddObjectRow(103501, 100035);
        AddObjectRow(103502, 100035, Lock::Share, 2);
        // Has to come last, because the counts are taken from the rows present at this moment; a
        // test that adds objects later must call it again.
        PrepareTables();
    }

    /// The manual clock's UTC now, which the trusted clock starts from.
    DateTime Now() const { return DateTime::UnixEpoch().AddTicks(clock->utcMicros * 10); }
    // Whole milliseconds, rounded down: 1500 microseconds give 1, while Now keeps the full value
    // as 15000 ticks of 100 ns.
    std::int64_t NowMilliseconds() const { return clock->utcMicros / 1000; }
    /// The device-local text of a UTC time, as the tables write opening times.
    static std::string LocalText(DateTime utc) {
        // Depends on the zone set in the constructor: midnight UTC is written as 09:00 of the same
        // day.
        return Brimlow::Utils::TimeUtil::ToLocalTime(utc).ToString();
    }

    /// The whole save blob of the service.
    std::vector<std::uint8_t> SaveBlob(const Content::Service::GameDataService& from) const {
        Base::ByteWriter writer;
        // The version goes in front of what Save writes, in the same place as the leading I32(8)
        // of a hand-built blob.
        writer.WriteInt32(8);
        from.Save(writer);
        return writer.Take();
    }

    // Created by the member initialiser, so it already exists when the constructor body registers
    // it.
    std::shared_ptr<Content::Service::GameDataService> service =
        std::make_shared<Content::Service::GameDataService>();

private:
    std::optional<std::string> savedZone;
};

}  // namespace GameDataTests
