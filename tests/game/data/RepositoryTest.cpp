/*
 * Checks how the diorama, colouring object and item repositories order, count, look up and reject
 * entries. Most tests fill a local repository straight from table rows; the diorama sort and the
 * save test go through the fixture's service, where rows, derived counts and saved records meet.
 * Insertion order and sorted order are separate things here: Add decides the first, and an
 * explicit sort call replaces it. Expected lists are therefore chosen so that the two orders
 * differ.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "game/data/ColoringObjectGameDataRepository.h"
#include "game/data/DioramaGameDataRepository.h"
#include "game/data/GameDataSave.h"
#include "game/data/ItemGameDataRepository.h"
#include "tests/game/data/GameDataTest.h"

namespace GameDataTests {
namespace {

using Content::GameData::ColoringObjectGameData;
using Content::GameData::DioramaGameData;
using Content::GameData::ItemGameData;
using Content::Repository::ColoringObjectGameDataRepository;
using Content::Repository::DioramaGameDataRepository;
using Content::Repository::ItemGameDataRepository;

class RepositoryTest : public GameDataTest {
protected:
    // Turns a null list into an empty one so that lists compare directly; a test that cares
    // whether the list exists must call the repository itself.
    static std::vector<std::int32_t> ThemeList(const DioramaGameDataRepository& repo, std::int32_t themeId) {
        auto list = repo.GetDioramaIdListFromTheme(themeId);
        return list ? *list : std::vector<std::int32_t>{};
    }
    static std::vector<std::int32_t> ObjectList(const ColoringObjectGameDataRepository& repo,
                                                std::int32_t dioramaId) {
        auto list = repo.GetColoringObjectIdListFromDiorama(dioramaId);
        return list ? *list : std::vector<std::int32_t>{};
    }
    static std::shared_ptr<DioramaGameData> Diorama(std::shared_ptr<const DioramaTable> row) {
        return std::make_shared<DioramaGameData>(std::move(row));
    }
};

TEST_F(RepositoryTest, DioramaIdsArePlacedAtIdMinusOneInsideTheirThemeListElseAppended) {
    DioramaGameDataRepository repo;
    for (std::int32_t id : {3, 1, 2})
        EXPECT_TRUE(repo.Add(Diorama(AddDioramaRow(id, 1))));
    EXPECT_EQ(ThemeList(repo, 1), (std::vector<std::int32_t>{1, 2, 3}));  // 3 appended, 1 at 0, 2 at 1
    EXPECT_FALSE(repo.Add(Diorama(*Table::DioramaTable.Find(3))));        // id present
    EXPECT_EQ(repo.GetDioramaCount(), 3);
    // The target index 100034 - 1 lies far beyond the end of the list, so ids of this size keep
    // the order in which they were added, and 100033 stays last although it is the smallest.
    DioramaGameDataRepository two;
    two.Add(Diorama(AddDioramaRow(100034, 2)));
    two.Add(Diorama(AddDioramaRow(100035, 2)));
    two.Add(Diorama(AddDioramaRow(100033, 2)));
    EXPECT_EQ(ThemeList(two, 2), (std::vector<std::int32_t>{100034, 100035, 100033}));
    // The enumerator follows the order of adding as well; by ascending id, position 2 would hold
    // 100035.
    EXPECT_EQ(two.GetDioramaEnumerator().At(2).first, 100033);
}

TEST_F(RepositoryTest, ThemesAreListedInAscendingIdOrder) {
    DioramaGameDataRepository repo;
    std::int32_t id = 10;
    // Theme 7 gets diorama 10, theme 2 gets 11 and 13, and theme 5 gets 12. The repeated 2 must
    // not count as a fourth theme.
    for (std::int32_t theme : {7, 2, 5, 2})
        repo.Add(Diorama(AddDioramaRow(id++, theme)));
    EXPECT_EQ(repo.GetThemeCount(), 3);
    // An index outside 0 to 2 gives -1 on either side instead of failing.
    const std::pair<std::int32_t, std::int32_t> cases[] = {{0, 2}, {1, 5}, {2, 7}, {3, -1}, {-1, -1}};
    for (auto [index, theme] : cases)
        EXPECT_EQ(repo.GetThemeIdFromIndex(index), theme) << index;
    EXPECT_EQ(repo.GetDioramaCountInTheme(2), 2);
    EXPECT_EQ(repo.GetDioramaCountInTheme(3), 0);
    // Positions within a theme start at 0, so position 1 of theme 2 is its second diorama, 13;
    // position 2 is past the end and gives null.
    EXPECT_EQ(repo.GetDioramaGameDataFromTheme(2, 1)->Id(), 13);
    EXPECT_EQ(repo.GetDioramaGameDataFromTheme(2, 2), nullptr);
    EXPECT_EQ(repo.GetDioramaGameDataFromTheme(4, 0), nullptr);
}

TEST_F(RepositoryTest, DioramasSortBySortOrderThenByTheirUpdatedObjectCount) {
    AddDioramaRow(11, 1, /*sortOrder=*/2);
    AddDioramaRow(12, 1, 1);
    AddDioramaRow(13, 1, 2);
    AddDioramaRow(14, 1, 1, /*available=*/false);
    // Integer division yields the owner: 1101 / 100 is 11. Diorama 11 gets three objects, and 12
    // and 13 get one each.
    for (std::int32_t object : {1101, 1102, 1103, 1301, 1201})
        AddObjectRow(object, object / 100);
    // The sort compares object counts, so they must be derived before the service loads and sorts
    // the dioramas.
    PrepareTables();
    service->AddDioramaGameDatasFromTable(Table::DioramaTable);
    EXPECT_EQ(service->GetDioramaCount(), 3);  // only available rows
    service->SortDiorama();
    // 12 (order 1), then order 2 by object count: 13 (one object) before 11 (three).
    std::vector<std::int32_t> sorted;
    for (std::int32_t i = 0; i < service->GetDioramaCountInTheme(1); ++i)
        sorted.push_back(service->GetDioramaGameDataFromIndex(1, i)->Id());
    EXPECT_EQ(sorted, (std::vector<std::int32_t>{12, 13, 11}));
    EXPECT_EQ(service->GetDioramaGameData(11)->ColoringObjectCount().Value(), 3);

    DioramaGameDataRepository repo;
    repo.Add(Diorama(*Table::DioramaTable.Find(11)));
    // An id the repository doesn't hold ranks below one it does, and two unknown ids are equal.
    // Swapping the arguments flips the sign, which a sort comparison needs to stay consistent.
    EXPECT_EQ(repo.CompareDioramaObjectCount(99, 11), -1);
    EXPECT_EQ(repo.CompareDioramaObjectCount(11, 99), 1);
    EXPECT_EQ(repo.CompareDioramaObjectCount(98, 99), 0);
}

TEST_F(RepositoryTest, ColouringObjectsSortBySortOrderLockRankAdvertCountThenId) {
    struct Row {
        std::int32_t id;
        Lock lock;
        std::int32_t sortOrder;
        std::int32_t unlockAdCount;
    };
    // Ids run downwards, so the order of adding is wrong for nearly every sort key, and the pairs
    // 8 and 7, and 4 and 3, are left for the id and the advert count to settle.
    const Row rows[] = {
        {9, Lock::Hidden, 1, 0},     {8, Lock::Free, 1, 0},  {7, Lock::Free, 1, 0},
        {6, Lock::Ads_Inter, 1, 0},  {5, Lock::Share, 0, 0}, {4, Lock::Ads_Reward, 1, 2},
        {3, Lock::Ads_Reward, 1, 1}, {2, Lock::Time, 1, 0},
    };
    ColoringObjectGameDataRepository repo;
    for (const Row& r : rows)
        repo.Add(std::make_shared<ColoringObjectGameData>(
            AddObjectRow(r.id, 500, r.lock, r.sortOrder, r.unlockAdCount)));
    // Object ids are simply appended, unlike diorama ids: under the id minus one rule, 4 would go
    // to index 3 of the five entries already there, but it follows 5.
    EXPECT_EQ(ObjectList(repo, 500), (std::vector<std::int32_t>{9, 8, 7, 6, 5, 4, 3, 2}));
    repo.Sort(500);
    // 5 has the lowest sort order; then Free (7 before 8 by id), Ads_Inter, Ads_Reward by advert count, Time,
    // Hidden.
    EXPECT_EQ(ObjectList(repo, 500), (std::vector<std::int32_t>{5, 7, 8, 6, 3, 4, 2, 9}));
    // Id 1 was never added, so it ranks below the known id 5, as in the diorama repository.
    EXPECT_EQ(repo.CompareDioramaObjectCount(1, 5), -1);
    repo.Sort(501);  // no list: nothing
    // Sorting an unknown diorama must not create a list for it; the result is null, not empty,
    // which is why ObjectList isn't used here.
    EXPECT_EQ(repo.GetColoringObjectIdListFromDiorama(501), nullptr);
    EXPECT_TRUE(log.Contains(Base::LogLevel::Warning, "ColoringObjectIdList Empty"));
}

TEST_F(RepositoryTest, LockTypeRanksFollowTheirOwnOrder) {
    // The rank is the sort key that follows the sort order. A lock value outside the listed ones
    // gets 999 and so lands behind Hidden.
    const std::pair<Lock, std::int32_t> cases[] = {
        {Lock::Free, 0},   {Lock::Ads_Inter, 1}, {Lock::Ads_Reward, 2},
        {Lock::Open_A, 3}, {Lock::Open_B, 4},    {Lock::Share, 5},
        {Lock::Time, 6},   {Lock::Hidden, 7},    {static_cast<Lock>(12), 999},
    };
    std::int32_t id = 1;
    for (auto [lock, rank] : cases)
        EXPECT_EQ(ColoringObjectGameData(AddObjectRow(id++, 1, lock)).ObjectLockTypeOrder(), rank);
}

TEST_F(RepositoryTest, ASavedObjectComesFirstAndTheTableAddsTheRestOfItsDiorama) {
    // The blob's player record carries id 1, the id of this row.
    AddPlayerRow();
    AddObjectRow(103301, 100033);
    AddObjectRow(103302, 100033);
    AddObjectRow(103303, 100033);
    AddDioramaRow(100033, 1);
    PrepareTables();
    // Fields are purely positional, so one of the wrong width would shift all that follow. The
    // last I32(1) announces a single object record: id 103303, then a zero byte, then progress 60.
    std::vector<std::uint8_t> blob = Bytes()
                                         .I32(8)
                                         .I32(1)
                                         .Fill(8)
                                         .U8(0)
                                         .U16(0)
                                         .Fill(2)
                                         .I64(1)
                                         .I64(2)
                                         .Fill(16)
                                         .Fill(5)
                                         .I32(0)
                                         .I32(1)
                                         .I32(103303)
                                         .U8(0)
                                         .U8(60)
                                         .U8(0)
                                         .U8(0)
                                         .U16(0);
    Content::GameData::GameDataSave save;
    std::string problem;
    // Stops the test on a failed load, since the lines below dereference what the load is meant to
    // have created.
    ASSERT_EQ(save.ReadBlob(*service, blob, problem), Content::GameData::GameDataSave::ReadResult::Loaded)
        << problem;
    // The saved object keeps its place at the front, and the two missing ones follow in table
    // order. Its progress of 60 also survives, while the added objects start at 0.
    EXPECT_EQ(*service->GetColoringObjectIdListFromDiorama(100033),
              (std::vector<std::int32_t>{103303, 103301, 103302}));
    EXPECT_EQ(service->GetColoringObjectGameData(103303)->CompleteProgress().Value(), 60);
    EXPECT_EQ(service->GetColoringObjectGameData(103301)->CompleteProgress().Value(), 0);
    EXPECT_EQ(service->GetDioramaCount(), 1);  // the available diorama the save lacked
}

TEST_F(RepositoryTest, ItemsRechargeOnlyByAPositiveCountAndDropToZero) {
    ItemGameDataRepository repo;
    // The comma operator runs left to right, so both rows are in the table before the table
    // itself, the last operand, is passed on.
    repo.AddFromTable((AddItemRow(1), AddItemRow(2), Table::ItemTable));
    // A start above zero tells adding from overwriting: recharging by 3 must give 7, and the
    // ignored -5 must not give -1.
    repo.Get(1)->ItemStackCount().SetValue(4);
    for (std::int32_t n : {0, -5}) {
        repo.RechargeItemAll(n);
        EXPECT_EQ(repo.Get(1)->ItemStackCount().Value(), 4);
        EXPECT_EQ(repo.Get(2)->ItemStackCount().Value(), 0);
    }
    repo.RechargeItemAll(3);
    EXPECT_EQ(repo.Get(1)->ItemStackCount().Value(), 7);
    EXPECT_EQ(repo.Get(2)->ItemStackCount().Value(), 3);
    repo.DropItemAll();
    EXPECT_EQ(repo.Get(1)->ItemStackCount().Value(), 0);
    EXPECT_EQ(repo.Get(2)->ItemStackCount().Value(), 0);

    auto first = repo.Get(1);
    // Compares pointers, so the call has to return the very item already held, not an equal new
    // one.
    EXPECT_EQ(repo.AddFromTableData(*Table::ItemTable.Find(1)), first);  // a present id keeps its item
    EXPECT_EQ(repo.Get(3), nullptr);
}

TEST_F(RepositoryTest, CompletionCountsAndQueriesOverTheObjects) {
    ColoringObjectGameDataRepository repo;
    // Objects 1 to 3 belong to diorama 10 and object 4 to diorama 20.
    for (std::int32_t id : {1, 2, 3, 4})
        repo.Add(std::make_shared<ColoringObjectGameData>(AddObjectRow(id, id < 4 ? 10 : 20)));
    EXPECT_FALSE(repo.HasAnyCompletedColoringObjectTwoOver());
    EXPECT_FALSE(repo.IsCompletedObjectCountExceeded(1));
    // The limit is inclusive despite the method's name: zero completed objects already satisfy a
    // limit of 0.
    EXPECT_TRUE(repo.IsCompletedObjectCountExceeded(0));
    repo.Get(1)->CompleteProgress().SetValue(100);  // FirstCompleteNotice
    repo.Get(2)->SetComplteNotice(State::Completed);
    repo.Get(4)->SetComplteNotice(State::Completed);
    EXPECT_EQ(repo.GetColoringObjectCountInDiorama(10), 3);
    // Counts one exact state, so only object 2 matches. The next check also accepts the
    // first-notice state of object 1 and gives 2.
    EXPECT_EQ(repo.GetColoringObjectCountInDiorama(10, State::Completed), 1);
    EXPECT_EQ(repo.GetCompletedColoringObjectCountInDiorama(10), 2);
    EXPECT_EQ(repo.GetColoringObjectCountMatched(State::Completed), 2);
    EXPECT_EQ(repo.GetColoringObjectCountInDiorama(30), 0);
    EXPECT_TRUE(repo.HasAnyCompletedColoringObjectTwoOver());
    // Only objects 2 and 4 are in the Completed state, so 2 meets the limit of 2 and misses 3. If
    // object 1 counted too, the check against 3 would pass.
    EXPECT_TRUE(repo.IsCompletedObjectCountExceeded(2));
    EXPECT_FALSE(repo.IsCompletedObjectCountExceeded(3));
    EXPECT_EQ(repo.GetColoringObjectGameDataFromDiorama(10, 2)->Id(), 3);
    EXPECT_EQ(repo.GetColoringObjectGameDataFromDiorama(10, 3), nullptr);
    // The name is found through the template path that AddObjectRow builds from the id.
    EXPECT_EQ(repo.GetColoringObjectGameData(10, "Object2")->Id(), 2);
    std::vector<std::shared_ptr<ColoringObjectGameData>> found;
    repo.RetrieveColoringObjectGameDataByDioramaId(10, found);
    EXPECT_EQ(found.size(), 3u);
    // A second object with an id already present is refused, even though it is a new instance.
    EXPECT_FALSE(repo.Add(std::make_shared<ColoringObjectGameData>(*Table::ColoringObjectTable.Find(1))));
}

}  // namespace
}  // namespace GameDataTests
