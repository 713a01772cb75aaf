/*
 * Pins the save data byte by byte, for reading versions 1 to 9 and for writing version 8, without
 * going through a file. Blobs are put together by hand in file order: version, player, tutorial,
 * then the item, colouring-object and diorama sections, each led by its count. The fixture's Read
 * hands them to GameDataSave::ReadBlob, which fills a GameDataService and reports a result and a
 * problem text. Tests then look at the service, or serialize it again and compare bytes. Integers
 * are little-endian, and a wrong length in one record shifts all that follows, so later sections
 * double as a check on earlier ones.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/data/GameDataSave.h"
#include "game/data/SaveDataReader.h"
#include "game/data/SaveFormatError.h"
#include "tests/game/data/GameDataTest.h"

namespace GameDataTests {
namespace {

using Content::GameData::GameDataSave;
using ReadResult = GameDataSave::ReadResult;

// Milliseconds since the Unix epoch. The two values differ from each other and from the test
// clock, so swapped fields or a stamp taken at load would show.
constexpr std::int64_t FirstStamp = 1'600'000'000'000;
constexpr std::int64_t LastStamp = 1'650'000'000'000;

/// Version field and player record as a file of that version holds them; reserved bytes are 0xEE so that
/// reading them as anything would show.
std::vector<std::uint8_t> PlayerRecord(std::int32_t version) {
    // The conditions follow the order of the fields in the file, not the order of the versions.
    // The result is 16 bytes for version 1, 17 for 2, 22 for 3, 26 for 4, 42 for 5, 50 for 6 and
    // 58 from version 7 on.
    Bytes b;
    b.I32(version).I32(1).Fill(8, 0xEE);
    if (version >= 2)
        b.U8(1);
    if (version >= 4)
        b.U16(300).Fill(2, 0xEE);
    if (version >= 5)
        b.I64(FirstStamp).I64(LastStamp);
    if (version >= 6)
        b.Fill(8, 0xEE);
    if (version >= 7)
        b.Fill(8, 0xEE);
    // These five bytes came in with version 3 but stay last, so the fields of versions 4 to 7 go
    // in before them. Moving this block up would break every record from version 4 on.
    if (version >= 3)
        b.U8(1).U8(0).U8(1).U8(0).U8(0);  // tutorial done, bomb tooltip seen
    return b;
}

class SaveFormatTest : public GameDataTest {
protected:
    // The sample rows are needed before any read, since records are matched with table rows and
    // missing ones are merged in.
    SaveFormatTest() { AddSampleRows(); }

    // Clears the text first, so a message left by an earlier read cannot satisfy a later check.
    ReadResult Read(const std::vector<std::uint8_t>& blob, Content::Service::GameDataService& into) {
        problem.clear();
        return save.ReadBlob(into, blob, problem);
    }
    ReadResult Read(const std::vector<std::uint8_t>& blob) { return Read(blob, *service); }

    // Shared by all reads of a test, so CurrentGameDataVersion() tells of the latest one.
    GameDataSave save;
    std::string problem;
};

// What a player loaded from a file of the given version must show. Fields the version does not
// hold are expected at their defaults, such as a reward count of 0 before version 4.
struct VersionCase {
    std::int32_t version;
    bool review;
    std::int32_t reward;
    bool firstIsNow;  // versions up to 4 stamp the first play at load
    std::int64_t last;
    // True in every case: versions 1 and 2 hold no tutorial bytes, yet their players count as
    // having finished the tutorial.
    bool tutorialCompleted;
    bool bombToolTip;
    // From version 8 a diorama record is 6 bytes, an id and two single bytes; before that it is
    // the 4-byte id alone.
    bool dioramaHasUnlockFields;
};

TEST_F(SaveFormatTest, EachVersionReadsOnlyItsFieldsAndTheTablesAreMergedAfter) {
    const VersionCase cases[] = {
        {1, false, 0, true, 0, true, false, false},
        {2, true, 0, true, 0, true, false, false},
        {3, true, 0, true, 0, true, true, false},
        {4, true, 300, true, 0, true, true, false},
        {5, true, 300, false, LastStamp, true, true, false},
        {6, true, 300, false, LastStamp, true, true, false},
        {7, true, 300, false, LastStamp, true, true, false},
        {8, true, 300, false, LastStamp, true, true, true},
        {9, true, 300, false, LastStamp, true, true, true},  // read as version 8
    };
    for (const VersionCase& c : cases) {
        SCOPED_TRACE("version " + std::to_string(c.version));
        Bytes blob;
        // Everything after the player record is the same for each version except the diorama's two
        // extra bytes, so a player record read at the wrong length spoils the counts that follow.
        blob.Then(PlayerRecord(c.version));
        blob.I32(1).I32(1).I32(5);                   // one item: id 1, stack 5
        blob.I32(1).I32(103302).U8(0).U8(40).U8(1);  // one object, 7 bytes
        blob.U16(1).I32(100034);                     // one diorama
        if (c.dioramaHasUnlockFields)
            blob.U8(2).U8(1);
        blob.U8(0xAB);  // bytes after the last section are ignored

        Content::Service::GameDataService loaded;
        ASSERT_EQ(Read(blob, loaded), ReadResult::Loaded) << problem;
        // The number in the file is reported as it stands, so the last case gives 9 although its
        // bytes are read as version 8.
        EXPECT_EQ(save.CurrentGameDataVersion(), c.version);
        auto player = loaded.GetPlayerGameData();
        ASSERT_TRUE(player);
        EXPECT_EQ(player->Id(), 1);
        EXPECT_EQ(player->ReviewRequestConfirmed(), c.review);
        EXPECT_EQ(player->RewardAdAccumImpressionCount(), c.reward);
        EXPECT_EQ(player->FirstPlayStampUnixTime(), c.firstIsNow ? NowMilliseconds() : FirstStamp);
        EXPECT_EQ(player->LastPlayStampUnixTime(), c.last);
        auto tutorial = loaded.GetTutorialGameData();
        EXPECT_EQ(tutorial->TutorialCompleted(), c.tutorialCompleted);
        EXPECT_EQ(tutorial->BombToolTipCompleted(), c.bombToolTip);
        EXPECT_FALSE(tutorial->ColoringToolTipCompleted());

        EXPECT_EQ(loaded.GetItemGameData(1)->ItemStackCount().Value(), 5);
        EXPECT_EQ(loaded.GetItemGameData(2)->ItemStackCount().Value(), 0);  // merged from the table
        EXPECT_EQ(loaded.GetColoringObjectGameData(103302)->CompleteProgress().Value(), 40);
        // One object comes from the blob and the other five are merged from the sample rows.
        EXPECT_EQ(loaded.GetColoringObjectCount(), 6);
        EXPECT_EQ(loaded.GetDioramaCount(), 3);
        auto diorama = loaded.GetDioramaGameData(100034);
        EXPECT_EQ(diorama->UnlockAdWatchCount(), c.dioramaHasUnlockFields ? 2 : 0);
        EXPECT_EQ(diorama->IsUnlockedByUserEffort(), c.dioramaHasUnlockFields);
        // The saved diorama first, then the table rows the save lacked.
        EXPECT_EQ(loaded.GetDioramaEnumerator().At(0).first, 100034);
        EXPECT_EQ(loaded.GetDioramaEnumerator().At(1).first, 100033);
    }
}

TEST_F(SaveFormatTest, ColouringObjectRecordsTakeTheirLengthFromTheirOwnBytes) {
    struct Case {
        const char* name;
        // Id (4 bytes), state, percent and unlocked flag make 7 bytes. If the flag is zero a lock
        // byte follows, making 8, and a lock byte of 1 is followed by an advert count, making 9.
        // The reader has to decide this from the bytes alone, as the table row may have changed
        // since the save.
        std::vector<std::uint8_t> record;
        State state;
        std::int32_t percent;
        bool unlocked;
        std::int32_t adWatchCount;
    };
    // 103302's row is `Ads_Reward` and 103401's is `Free`: the stored lock byte decides, not the row.
    const Case cases[] = {
        {"7 bytes: unlocked, no lock byte", Bytes().I32(103401).U8(1).U8(100).U8(1),
         State::FirstCompleteNotice, 100, true, 0},
        {"8 bytes: locked, lock byte 4, no advert count", Bytes().I32(103302).U8(0).U8(37).U8(0).U8(4),
         State::NotCompleted, 37, false, 0},
        {"9 bytes: locked, lock byte 1, advert count", Bytes().I32(103401).U8(0).U8(0).U8(0).U8(1).U8(3),
         State::NotCompleted, 0, false, 3},
        {"any non-zero flag byte is true", Bytes().I32(103401).U8(2).U8(100).U8(7), State::Completed, 100,
         true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Content::Service::GameDataService loaded;
        Bytes blob;
        blob.Then(PlayerRecord(8)).I32(0).I32(1).Then(c.record).U16(1).I32(100035).U8(9).U8(1);
        ASSERT_EQ(Read(blob, loaded), ReadResult::Loaded) << problem;
        // Puts the id back together from the record's first four bytes, lowest byte first.
        std::int32_t id = c.record[0] | c.record[1] << 8 | c.record[2] << 16 | c.record[3] << 24;
        auto object = loaded.GetColoringObjectGameData(id);
        EXPECT_EQ(object->CurrColoringCompleteState(), c.state);
        EXPECT_EQ(object->CompleteProgress().Value(), c.percent);
        EXPECT_EQ(object->IsUnlockedByUserEffort(), c.unlocked);
        EXPECT_EQ(object->AdWatchCount(), c.adWatchCount);
        // The record's length was right: the diorama section after it reads whole.
        EXPECT_EQ(loaded.GetDioramaGameData(100035)->UnlockAdWatchCount(), 9);
    }
}

TEST_F(SaveFormatTest, ObjectsAreWrittenAsSevenEightOrNineBytesAfterTheirRowsLockType) {
    ASSERT_TRUE(service->CreateNewGameData());
    // Reaching 100 also moves the state on, which is why 103301 is expected below with state byte
    // 1.
    service->GetColoringObjectGameData(103301)->CompleteProgress().SetValue(100);  // unlocked: 7 bytes
    service->GetColoringObjectGameData(103402)->CompleteProgress().SetValue(12);   // Time: 8 bytes
    auto ads = service->GetColoringObjectGameData(103302);                         // Ads_Reward: 9 bytes
    // An advert count alone is enough to have an object written: its state and percent are still
    // 0.
    ads->IncreaseAdWatchCount();
    std::vector<std::uint8_t> blob = SaveBlob(*service);
    // Version, player and tutorial (58), items (4 + 3 * 8), then the colouring-object section.
    std::vector<std::uint8_t> objects(blob.begin() + 58 + 28, blob.end() - (2 + 3 * 6));
    // A count of 4 bytes and records of 7, 9 and 8 bytes, 28 in all. The sample has six objects,
    // but the three that were not touched are left out. The lock byte is taken from the object's
    // table row.
    std::vector<std::uint8_t> expected = Bytes()
                                             .I32(3)
                                             .I32(103301)
                                             .U8(1)
                                             .U8(100)
                                             .U8(1)
                                             .I32(103302)
                                             .U8(0)
                                             .U8(0)
                                             .U8(0)
                                             .U8(1)
                                             .U8(1)
                                             .I32(103402)
                                             .U8(0)
                                             .U8(12)
                                             .U8(0)
                                             .U8(5);
    EXPECT_EQ(objects, expected);
}

TEST_F(SaveFormatTest, NewGameBlobHasTheFixedVersion8LayoutAndAnEmptyObjectSection) {
    // Set before the game is created, because creation takes the stamps. The clock counts
    // microseconds and the save holds milliseconds, so the last three zeros drop out of the
    // expected value.
    clock->utcMicros = 1'700'000'000'123'000;
    ASSERT_TRUE(service->CreateNewGameData());
    service->GetPlayerGameData()->ConfirmReviewRequest();
    service->GetPlayerGameData()->IncRewardAdAccumImpressionCount();
    service->GetTutorialGameData()->SetMagicToolTipCompleted(true);
    std::vector<std::uint8_t> blob = SaveBlob(*service);
    // Reads `size` bytes at `offset` as a little-endian number. blob.at throws past the end, so a
    // blob that is too short fails the test instead of reading foreign memory.
    auto at = [&](std::size_t offset, std::size_t size) {
        std::uint64_t v = 0;
        for (std::size_t i = 0; i < size; ++i)
            v |= static_cast<std::uint64_t>(blob.at(offset + i)) << (8 * i);
        return v;
    };
    EXPECT_EQ(at(0, 4), 8u);
    EXPECT_EQ(at(4, 4), 1u);
    // Offsets 8, 19, 37 and 45 are the reserved fields, which are written as zeros.
    EXPECT_EQ(at(8, 8), 0u);
    EXPECT_EQ(at(16, 1), 1u);
    EXPECT_EQ(at(17, 2), 1u);
    EXPECT_EQ(at(19, 2), 0u);
    // The first and the last play stamp are equal in a new game.
    EXPECT_EQ(at(21, 8), 1'700'000'000'123u);
    EXPECT_EQ(at(29, 8), 1'700'000'000'123u);
    EXPECT_EQ(at(37, 8), 0u);
    EXPECT_EQ(at(45, 8), 0u);
    // The five tutorial flags; the fourth belongs to the magic tooltip set above.
    EXPECT_EQ(std::vector<std::uint8_t>(blob.begin() + 53, blob.begin() + 58),
              (std::vector<std::uint8_t>{0, 0, 0, 1, 0}));
    EXPECT_EQ(at(58, 4), 3u);  // three items
    std::size_t objectSection = 58 + 4 + 3 * 8;
    // Offset 86, from 58 + 4 + 24. The count is written even when no object follows it.
    EXPECT_EQ(at(objectSection, 4), 0u);  // untouched objects are not written
    EXPECT_EQ(at(objectSection + 4, 2), 3u);
    // 86 + 4 + 2 + 18 = 110 bytes. The exact size rules out anything written after the last
    // diorama.
    EXPECT_EQ(blob.size(), objectSection + 4 + 2 + 3 * 6);
}

TEST_F(SaveFormatTest, Version8RoundTripKeepsEveryRecordInPlaceAndZeroesTheReservedFields) {
    Bytes original;
    original.Then(PlayerRecord(8));
    // The ids run 3, 1, 77, 2, out of order on purpose of the check: a writer that sorted or
    // regrouped its records would not give the same bytes back. The objects and dioramas below are
    // out of order too.
    original.I32(4).I32(3).I32(2).I32(1).I32(9).I32(77).I32(4).I32(2).I32(0);  // item 77 has no row
    original.I32(2).I32(103502).U8(2).U8(100).U8(1).I32(103302).U8(0).U8(10).U8(0).U8(1).U8(4);
    original.U16(3).I32(100035).U8(1).U8(0).I32(100033).U8(0).U8(1).I32(100034).U8(200).U8(0);
    ASSERT_EQ(Read(original), ReadResult::Loaded) << problem;

    std::vector<std::uint8_t> expected = original;
    // Blanks the 0xEE filler in the four reserved fields: 2 bytes at offset 19 and 8 bytes at each
    // of the others. All other bytes must come back unchanged.
    for (std::size_t offset : {8, 19, 37, 45})
        for (std::size_t i = 0; i < (offset == 19 ? 2u : 8u); ++i)
            expected[offset + i] = 0;
    EXPECT_EQ(SaveBlob(*service), expected);
    // The item without a row is carried on; every table row was in the save already, so nothing was added.
    EXPECT_FALSE(service->GetItemGameData(77)->ItemTableRaw());
    // Unlike an object or diorama without a row, such an item can still be looked up, with its
    // stack count.
    EXPECT_EQ(service->GetItemGameData(77)->ItemStackCount().Value(), 4);
}

TEST_F(SaveFormatTest, RecordsWhoseIdsTheTablesLackAreCarriedThroughAndLoadingGoesOn) {
    Bytes blob;
    blob.Then(PlayerRecord(8)).I32(0);
    blob.I32(3).I32(103301).U8(0).U8(20).U8(0).U8(0);  // 8 bytes
    // The unknown record stands between two known ones, so 103401 reads correctly only if all 9 of
    // its bytes are consumed.
    blob.I32(999999).U8(1).U8(100).U8(0).U8(1).U8(7);  // unknown, 9 bytes
    blob.I32(103401).U8(2).U8(100).U8(1);              // 7 bytes
    blob.U16(3).I32(100033).U8(1).U8(0).I32(424242).U8(5).U8(1).I32(100035).U8(3).U8(1);
    ASSERT_EQ(Read(blob), ReadResult::Loaded) << problem;

    // A record without a row is kept for the next save but cannot be reached as an object, so
    // callers must expect null here.
    EXPECT_FALSE(service->GetColoringObjectGameData(999999));
    EXPECT_EQ(service->GetColoringObjectGameData(103301)->CompleteProgress().Value(), 20);
    EXPECT_EQ(service->GetColoringObjectGameData(103401)->CurrColoringCompleteState(), State::Completed);
    EXPECT_FALSE(service->GetDioramaGameData(424242));
    EXPECT_EQ(service->GetDioramaGameData(100035)->UnlockAdWatchCount(), 3);
    EXPECT_TRUE(log.Contains(Base::LogLevel::Warning, "colouring object 999999 has no table row"));
    EXPECT_TRUE(log.Contains(Base::LogLevel::Warning, "diorama 424242 has no table row"));
    // Every table was merged: all items, objects and available dioramas exist.
    EXPECT_EQ(service->GetItemGameData(3)->ItemStackCount().Value(), 0);
    // Six counts only the objects with table rows; the carried record 999999 is not among them.
    EXPECT_EQ(service->GetColoringObjectCount(), 6);
    EXPECT_EQ(service->GetDioramaCount(), 3);

    // The next save writes the records without a row back byte for byte, after the others.
    std::vector<std::uint8_t> saved = SaveBlob(*service);
    const std::vector<std::uint8_t> object = Bytes().I32(999999).U8(1).U8(100).U8(0).U8(1).U8(7);
    const std::vector<std::uint8_t> diorama = Bytes().I32(424242).U8(5).U8(1);
    EXPECT_NE(std::search(saved.begin(), saved.end(), object.begin(), object.end()), saved.end());
    // Compares backwards from both ends, so it holds only if the diorama record is the very last 6
    // bytes. The search above shows just that the object record is somewhere in the blob.
    EXPECT_TRUE(std::equal(diorama.rbegin(), diorama.rend(), saved.rbegin()));

    // Once the tables have the rows again, the progress is there.
    AddObjectRow(999999, 100099, Lock::Ads_Reward);
    AddDioramaRow(424242, 3);
    PrepareTables();
    // A new service reads the saved bytes, so the restored values cannot stem from the one that
    // carried the records.
    Content::Service::GameDataService again;
    ASSERT_EQ(Read(saved, again), ReadResult::Loaded) << problem;
    auto restored = again.GetColoringObjectGameData(999999);
    ASSERT_TRUE(restored);
    EXPECT_EQ(restored->CurrColoringCompleteState(), State::FirstCompleteNotice);
    EXPECT_EQ(restored->CompleteProgress().Value(), 100);
    EXPECT_EQ(restored->AdWatchCount(), 7);
    ASSERT_TRUE(again.GetDioramaGameData(424242));
    EXPECT_EQ(again.GetDioramaGameData(424242)->UnlockAdWatchCount(), 5);
    EXPECT_TRUE(again.GetDioramaGameData(424242)->IsUnlockedByUserEffort());
}

TEST_F(SaveFormatTest, ADioramaNoLongerAvailableIsConsumedAndDropped) {
    Table::DioramaTable.Clear();
    AddDioramaRow(100033, 1);
    // The row exists but is marked unavailable, which is treated differently from a missing row:
    // no warning is expected here, and the diorama is not counted.
    AddDioramaRow(100034, 1, 2, /*available=*/false);
    Bytes blob;
    // The unavailable diorama comes first, so the value 6 for 100033 proves that the record before
    // it was read to its end.
    blob.Then(PlayerRecord(8)).I32(0).I32(0).U16(2).I32(100034).U8(4).U8(1).I32(100033).U8(6).U8(0);
    ASSERT_EQ(Read(blob), ReadResult::Loaded) << problem;
    EXPECT_FALSE(service->GetDioramaGameData(100034));
    EXPECT_EQ(service->GetDioramaGameData(100033)->UnlockAdWatchCount(), 6);
    EXPECT_EQ(service->GetDioramaCount(), 1);
}

TEST_F(SaveFormatTest, DataEndingInsideAnySectionLeavesTheGameDataUntouched) {
    ASSERT_TRUE(service->CreateNewGameData());
    service->GetColoringObjectGameData(103302)->CompleteProgress().SetValue(50);
    // 119 bytes: 58 for version, player and tutorial, 28 for the items, 13 for one 9-byte object
    // with its count, and 20 for the dioramas. Length 70 stops after the first of three items, 96
    // falls 3 bytes short of the object's end, and 118 lacks only the last byte.
    std::vector<std::uint8_t> whole = SaveBlob(*service);
    // Cut inside the version, the player, the tutorial, the items, the objects and the dioramas.
    for (std::size_t length : {std::size_t{2}, std::size_t{30}, std::size_t{55}, std::size_t{70},
                               whole.size() - 2 - 3 * 6 - 3, whole.size() - 1}) {
        SCOPED_TRACE("length " + std::to_string(length));
        Content::Service::GameDataService loaded;
        std::vector<std::uint8_t> cut(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(length));
        EXPECT_EQ(Read(cut, loaded), ReadResult::Unreadable);
        EXPECT_NE(problem.find("data ends inside"), std::string::npos) << problem;
        EXPECT_FALSE(loaded.IsPossibleSave());
        // Item 1 was already read whole in the longer cuts, so its absence shows that nothing
        // reaches the service until the entire blob has been read.
        EXPECT_EQ(loaded.GetItemGameData(1), nullptr);
        EXPECT_EQ(loaded.GetDioramaCount(), 0);
        // A failed read does not leave the file's version behind.
        EXPECT_EQ(save.CurrentGameDataVersion(), GameDataSave::GameDataVersion);
    }
    // No data at all has its own message, apart from data that breaks off.
    EXPECT_EQ(Read({}), ReadResult::Unreadable);
    EXPECT_EQ(problem, "the save file is empty");
}

TEST_F(SaveFormatTest, ASavedPlayerWithoutItsTableRowIsTheTablesFault) {
    Bytes blob;
    // A complete 58-byte player part for player 2 and three empty sections. The data reads to its
    // end, so the missing table row is the only reason to refuse it.
    blob.I32(8).I32(2).Fill(8).U8(0).U16(0).Fill(2).I64(0).I64(0).Fill(16).Fill(5).I32(0).I32(0).U16(0);
    // A result of its own, so a caller can tell a sound file that the tables do not fit from one
    // whose data is broken.
    EXPECT_EQ(Read(blob), ReadResult::TablesLackPlayer);
    EXPECT_NE(problem.find("PlayerTable row 2"), std::string::npos) << problem;
    EXPECT_FALSE(service->IsPossibleSave());
}

TEST_F(SaveFormatTest, ReadsOutOfRangeCountsWithoutAllocatingFromThem) {
    // 0x7FFFFFFF items of 8 bytes would take about 16 GiB if the count were used to reserve
    // memory. Only 6 bytes follow it, less than a single item, so the read stops at the first
    // record.
    for (std::int32_t count : {-5, 0x7FFFFFFF}) {
        SCOPED_TRACE(count);
        Content::Service::GameDataService loaded;
        Bytes blob;
        blob.Then(PlayerRecord(8)).I32(count).I32(0).U16(0);
        ReadResult result = Read(blob, loaded);
        // A negative count holds no records; a huge one runs out of data at once.
        EXPECT_EQ(result, count < 0 ? ReadResult::Loaded : ReadResult::Unreadable) << problem;
    }
}

}  // namespace
}  // namespace GameDataTests
