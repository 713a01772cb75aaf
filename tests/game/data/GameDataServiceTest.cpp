/*
 * Checks the data service as a whole: it creates a new game from table rows, refuses to do so
 * without player row 1, changes item stacks in bulk and picks the diorama opened last. Rows go
 * into the shared tables first and the service then builds its game data from them, so a test must
 * fill or clear tables before it calls the service. Time comes from the fixture's manual clock,
 * which makes stamps and opening times exact. The last test builds a service of its own for each
 * case; the others use the fixture's.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "game/data/GameDataService.h"
#include "game/data/SaveDataReader.h"
#include "tests/game/data/GameDataTest.h"

namespace GameDataTests {
namespace {

class GameDataServiceTest : public GameDataTest {};

TEST_F(GameDataServiceTest, ANewGameHoldsEveryTableRowFreshWithBothStampsNow) {
    AddSampleRows();
    ASSERT_TRUE(service->CreateNewGameData());
    auto player = service->GetPlayerGameData();
    ASSERT_TRUE(player);
    EXPECT_EQ(player->Id(), 1);
    EXPECT_EQ(player->FirstPlayStampUnixTime(), NowMilliseconds());
    EXPECT_EQ(player->LastPlayStampUnixTime(), NowMilliseconds());
    auto tutorial = service->GetTutorialGameData();
    ASSERT_TRUE(tutorial);
    EXPECT_FALSE(tutorial->TutorialCompleted());
    for (std::int32_t id : {1, 2, 3})
        EXPECT_EQ(service->GetItemGameData(id)->ItemStackCount().Value(), 0);
    // Ties two rows together: the player row names item 3 as its magic item, and the sample item
    // row 3 has that kind.
    EXPECT_EQ(service->GetItemGameData(player->MagicItemId())->ItemType(), ItemKind::Magic);
    EXPECT_EQ(service->GetColoringObjectCount(), 6);
    for (const auto& [id, object] : service->GetDioramaEnumerator())
        EXPECT_TRUE(object->IsAvailable());
    for (std::int32_t id : {103301, 103302, 103401, 103402, 103501, 103502}) {
        EXPECT_EQ(service->GetColoringObjectGameData(id)->CurrColoringCompleteState(), State::NotCompleted);
        EXPECT_EQ(service->GetColoringObjectGameData(id)->CompleteProgress().Value(), 0);
    }
    EXPECT_EQ(service->GetDioramaCount(), 3);
    EXPECT_EQ(service->GetThemeCount(), 2);
    EXPECT_EQ(service->GetThemeIdFromIndex(1), 2);
    EXPECT_EQ(service->GetDioramaColoringObjectCount(100034), 2);
    EXPECT_TRUE(service->IsPossibleSave());
}

TEST_F(GameDataServiceTest, WithoutPlayerRowOneNothingIsCreated) {
    AddSampleRows();
    // Item, diorama and object rows stay in their tables, so the null and zero results below show
    // that creation stops before it uses them, not that there was nothing to load.
    Table::PlayerTable.Clear();
    AddPlayerRow(2);
    EXPECT_FALSE(service->CreateNewGameData());
    EXPECT_TRUE(log.Contains(Base::LogLevel::Error, "playerTableRaw == null"));
    EXPECT_FALSE(service->IsPossibleSave());
    EXPECT_EQ(service->GetTutorialGameData(), nullptr);
    EXPECT_EQ(service->GetItemGameData(1), nullptr);
    EXPECT_EQ(service->GetDioramaCount(), 0);
}

TEST_F(GameDataServiceTest, RechargeAndDropReachEveryItem) {
    AddSampleRows();
    ASSERT_TRUE(service->CreateNewGameData());
    service->RechargeItemAll(2);
    // A negative count must be ignored, not subtracted: the stack stays at 2, where a plain sum
    // would give 1.
    service->RechargeItemAll(-1);
    EXPECT_EQ(service->GetItemGameData(3)->ItemStackCount().Value(), 2);
    service->DropItemAll();
    EXPECT_EQ(service->GetItemGameData(3)->ItemStackCount().Value(), 0);
}

/// The lobby's new-diorama notice over dioramas opened some days ago (negative: in the future).
TEST_F(GameDataServiceTest, TheLastUpdatedDioramaIsTheNewestOpenedSinceTheLastPlay) {
    struct Opening {
        std::int32_t id;
        bool timeOpen;
        double daysAgo;
    };
    struct Case {
        const char* name;
        std::vector<Opening> dioramas;
        std::optional<double> lastPlayDaysAgo;  // none: no last play recorded
        std::optional<std::int32_t> expected;
    };
    // With openings 10 and 3 days ago, a last play 5 days ago leaves only the second, so 2 is
    // expected; a last play 2 days ago leaves none. The lower bound is inclusive, and a tie keeps
    // the diorama added first.
    const Case cases[] = {
        {"newest of two, no last play", {{1, true, 10}, {2, true, 3}}, std::nullopt, 2},
        {"newest first in order", {{2, true, 3}, {1, true, 10}}, std::nullopt, 2},
        {"opened before the last play", {{1, true, 10}, {2, true, 3}}, 2.0, std::nullopt},
        {"opened after the last play", {{1, true, 10}, {2, true, 3}}, 5.0, 2},
        {"opened exactly at the last play", {{1, true, 3}}, 3.0, 1},
        {"in the future only", {{1, true, -1}}, std::nullopt, std::nullopt},
        {"future one is passed over", {{1, true, -1}, {2, true, 4}}, std::nullopt, 2},
        {"not time-open, whatever its text", {{1, false, 1}}, std::nullopt, std::nullopt},
        {"equal ages: the first added", {{1, true, 2}, {2, true, 2}}, std::nullopt, 1},
        {"none", {}, std::nullopt, std::nullopt},
    };
    AddPlayerRow();
    const DateTime now = Now();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Table::DioramaTable.Clear();
        for (const Opening& o : c.dioramas)
            AddDioramaRow(o.id, 1, 1, true, o.timeOpen, LocalText(now.AddSeconds(-o.daysAgo * 86400.0)));
        Content::Service::GameDataService game;
        game.AddDioramaGameDatasFromTable(Table::DioramaTable);
        std::int64_t lastPlay =
            c.lastPlayDaysAgo ? NowMilliseconds() - static_cast<std::int64_t>(*c.lastPlayDaysAgo * 86'400'000)
                              : 0;
        std::vector<std::uint8_t> record =
            Bytes().I32(1).Fill(8).U8(0).U16(0).Fill(2).I64(1).I64(lastPlay).Fill(16);
        Content::GameData::SaveDataReader reader(record);
        // The bare player record lacks the leading 8 that SaveBlob writes before a whole save, so
        // the reader has to be told the version before the record is parsed.
        reader.SetVersion(8);
        game.playerGameData = std::make_shared<Content::GameData::PlayerGameData>(reader);

        auto found = game.GetLastUpdatedDioramaGameData();
        if (c.expected) {
            // A failed ASSERT leaves the whole test, so the cases after it don't run; it also
            // keeps the next line from dereferencing null.
            ASSERT_TRUE(found);
            EXPECT_EQ(found->Id(), *c.expected);
        } else {
            // The streamed part is evaluated only when the check fails, which is just when found
            // is not null.
            EXPECT_FALSE(found) << found->Id();
        }
    }
}

}  // namespace
}  // namespace GameDataTests
