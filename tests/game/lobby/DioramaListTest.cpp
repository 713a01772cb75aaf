/*
 * Exercises the lobby's diorama list from table rows to drawn thumbnails. Tests add their rows,
 * call NewGame to turn them into game data, and then load or open the lobby, in that order. The
 * packing cases call PrepareCellDatas directly and compare plain id vectors, while most later
 * tests let Tick build the rows and then read texts, active flags and the scroll position.
 * Recorded thumbnail requests and log lines show how often work was done.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "game/data/DioramaGameData.h"
#include "game/lobby/DioramaListView.h"
#include "game/lobby/DioramaRowCellView.h"
#include "game/lobby/DioramaRowListCellData.h"
#include "game/lobby/DioramaRowListCellView.h"
#include "game/lobby/OnOffTabButtonView.h"
#include "game/lobby/ThemeView.h"
#include "game/lobby/ThemeViewModel.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RecyclingListView.h"
#include "platform/widgets/Text.h"
#include "tests/game/lobby/LobbyFixture.h"

namespace {

using Content::Lobby::DioramaListView;
using Content::Lobby::DioramaRowCellView;
using Rows = std::vector<std::vector<int>>;

/// Each row as its theme id followed by its diorama ids.
Rows RowsOf(const DioramaListView& list) {
    Rows rows;
    for (const auto& data : list.CellDatas()) {
        const auto* row = dynamic_cast<const Content::DioramaRowListCellData*>(data.get());
        if (!row)
            continue;
        // The theme id goes first, so a row of theme 1 holding dioramas 3 and 4 reads {1, 3, 4}.
        std::vector<int> ids{row->ThemeId};
        ids.insert(ids.end(), row->DioramaIdList.begin(), row->DioramaIdList.end());
        rows.push_back(ids);
    }
    return rows;
}

struct Diorama {
    int id;
    int theme;
    int sortOrder;
    /// Opening relative to now, in seconds (empty: not time-open); "bad" for a text that is no date.
    std::string opens;
};

struct PackingCase {
    const char* name;
    std::vector<Diorama> dioramas;
    Rows rows;
};

class RowPackingTest : public LobbyTests::LobbyTest, public ::testing::WithParamInterface<PackingCase> {};

TEST_P(RowPackingTest, PacksEachThemesOpenDioramasIntoRowsOfTheTemplatesColumns) {
    // Read once, so that all openings of a case are offsets from the same instant.
    const auto now = Now();
    for (const Diorama& d : GetParam().dioramas) {
        std::string openTime;
        if (d.opens == "bad")
            openTime = "next spring";
        else if (!d.opens.empty())
            openTime = LocalText(now.AddSeconds(std::stod(d.opens)));
        // A non-empty opens also sets the time-open flag, so "bad" gives a time-open diorama whose
        // OpenTime cannot be read.
        AddDiorama(d.id, d.theme, d.sortOrder, !d.opens.empty(), openTime);
    }
    NewGame();
    auto* window = LoadLobby();
    ASSERT_TRUE(window);
    DioramaListView& list = *window->themeView->DioramaListView;
    // The expected rows assume two columns, so with another template width the test stops here
    // instead of failing on every comparison.
    ASSERT_EQ(list.DioramaRowListCellViewTemplate->rowCellViews.size(), 2u);
    // Called by hand, because the window is loaded without being shown and no frame is ticked.
    list.PrepareCellDatas();
    EXPECT_EQ(RowsOf(list), GetParam().rows);

    // Rebuilt, the rows are the same, and an unreadable opening is not reported again.
    list.PrepareCellDatas();
    EXPECT_EQ(RowsOf(list), GetParam().rows);
    // Counted over both builds, so an opening reported by each of them would give 2 instead of 1.
    int unreadable = 0;
    for (const auto& line : log.Lines())
        unreadable += line.text.find("OpenTime is") != std::string::npos ? 1 : 0;
    const bool hasBad = std::any_of(GetParam().dioramas.begin(), GetParam().dioramas.end(),
                                    [](const Diorama& d) { return d.opens == "bad"; });
    EXPECT_EQ(unreadable, hasBad ? 1 : 0);
}

// In SortOrderDecidesTheColumns, ids 7, 8, 9 have the orders 3, 1, 2 and so line up as 8, 9, 7,
// which two columns split into {1, 8, 9} and {1, 7}. In ADioramaThatOpensLaterTakesNoColumn, id 2
// opens in an hour and leaves no gap: id 3 sits beside id 1, and id 4 starts the next row. The
// last argument names each test after its case, so the names must be unique and alphanumeric.
INSTANTIATE_TEST_SUITE_P(
    Cases, RowPackingTest,
    ::testing::Values(
        PackingCase{"FiveDioramasFillThreeRows",
                    {{1, 1, 1, ""}, {2, 1, 2, ""}, {3, 1, 3, ""}, {4, 1, 4, ""}, {5, 1, 5, ""}},
                    {{1, 1, 2}, {1, 3, 4}, {1, 5}}},
        PackingCase{"ThemesNeverShareARow",
                    {{1, 1, 1, ""}, {2, 2, 1, ""}, {3, 2, 2, ""}, {4, 2, 3, ""}},
                    {{1, 1}, {2, 2, 3}, {2, 4}}},
        PackingCase{
            "SortOrderDecidesTheColumns", {{7, 1, 3, ""}, {8, 1, 1, ""}, {9, 1, 2, ""}}, {{1, 8, 9}, {1, 7}}},
        PackingCase{"ThemesNotAboveZeroGiveNoRows", {{1, 0, 1, ""}, {2, -3, 1, ""}, {3, 4, 1, ""}}, {{4, 3}}},
        PackingCase{"ADioramaThatOpensLaterTakesNoColumn",
                    {{1, 1, 1, ""}, {2, 1, 2, "3600"}, {3, 1, 3, "-3600"}, {4, 1, 4, ""}},
                    {{1, 1, 3}, {1, 4}}},
        PackingCase{"AnUnreadableOpeningCountsAsNotOpenAndStopsNothing",
                    {{1, 1, 1, "bad"}, {2, 1, 2, ""}, {3, 2, 1, ""}},
                    {{1, 2}, {2, 3}}},
        PackingCase{"NoDioramasNoRows", {}, {}}),
    [](const ::testing::TestParamInfo<PackingCase>& info) { return std::string(info.param.name); });

class DioramaListTest : public LobbyTests::LobbyTest {
protected:
    /// Theme 1 with `count` dioramas, ids 10 and up, two objects each.
    void MakeDioramas(int count) {
        AddTheme(1, "Theme_Forest");
        for (int i = 0; i < count; ++i) {
            // Sort orders rise with the ids, so with two columns a diorama sits in row (id - 10) /
            // 2: 13 in row 1, 21 in row 5.
            AddDiorama(10 + i, 1, i + 1);
            // Diorama 10 gets the objects 1001 to 1005.
            AddObjects(10 + i, 5);
        }
        NewGame();
    }
    DioramaListView& List() { return *window->themeView->DioramaListView; }
    /// The thumbnail cell showing the diorama, among the cells in view.
    DioramaRowCellView* CellOf(int dioramaId) {
        for (auto* cell : List().Scroller->ActiveCellViews()) {
            auto* row = dynamic_cast<Content::Lobby::DioramaRowListCellView*>(cell);
            // The conditional yields a temporary copy of the column list, or an empty one for a
            // cell of another type; the range-for keeps it alive for the whole loop.
            for (const auto& column : row ? row->rowCellViews : decltype(row->rowCellViews){}) {
                if (column && column->DioramaGameData() && column->DioramaGameData()->Id() == dioramaId)
                    return column.Get();
            }
        }
        // Null means no cell in view is bound to the id, so callers assert on the result before
        // using it.
        return nullptr;
    }
    static bool Shown(const Engine::Ref<Widgets::Image>& image) {
        return image->GetGameObject()->ActiveSelf();
    }

    // Set by each test once its data exists. List and CellOf dereference it, hence the
    // ASSERT_TRUE(window) before they are used.
    Content::Lobby::LobbyWindow* window = nullptr;
};

TEST_F(DioramaListTest, RowsAreBuiltOnTheFirstFrameTheTabIsShownAndTheListStartsAtTheTop) {
    MakeDioramas(3);
    window = OpenLobby();
    ASSERT_TRUE(window);
    EXPECT_EQ(List().GetNumberOfCells(*List().Scroller), 0);  // before the first rebuild
    Tick();
    EXPECT_EQ(List().GetNumberOfCells(*List().Scroller), 2);
    EXPECT_EQ(List().GetCellViewSize(*List().Scroller, 0), 560.0f);
    // Index 2 is one past the last row, since three dioramas give {10, 11} and {12}; the size
    // there is 0.
    EXPECT_EQ(List().GetCellViewSize(*List().Scroller, 2), 0.0f);
    EXPECT_EQ(List().Scroller->ScrollPosition(), 0.0f);
    // The second row's second column has no diorama: hidden, no tap.
    auto* row =
        dynamic_cast<Content::Lobby::DioramaRowListCellView*>(List().Scroller->GetCellViewAtDataIndex(1));
    ASSERT_TRUE(row);
    EXPECT_FALSE(row->rowCellViews[1]->ContentContainer->ActiveSelf());
    EXPECT_TRUE(row->rowCellViews[0]->ContentContainer->ActiveSelf());
}

TEST_F(DioramaListTest, AJumpScrollsToTheRowAtOnceOrAfterTheNextRebuildAndAnUnknownIdIsDropped) {
    // Ids 10 to 21 fill six rows, which puts 21 in the last one, index 5.
    MakeDioramas(12);
    window = OpenLobby();
    ASSERT_TRUE(window);
    // Asked before the rows exist: reached on the list's next frame.
    List().JumpToDioramaThumb(21);
    EXPECT_TRUE(List().IsJumpPending());
    Tick();
    EXPECT_FALSE(List().IsJumpPending());
    // Kept for comparison: the later jump to 13, in row 1, must land above this position but below
    // the top.
    const float rowFive = List().Scroller->ScrollPosition();
    EXPECT_GT(rowFive, 0.0f);
    EXPECT_TRUE(List().Scroller->GetCellViewAtDataIndex(5));

    // Rows there: at once.
    List().JumpToDioramaThumb(13);
    EXPECT_FALSE(List().IsJumpPending());
    EXPECT_LT(List().Scroller->ScrollPosition(), rowFive);
    EXPECT_GT(List().Scroller->ScrollPosition(), 0.0f);

    // An id no row holds is tried once more after a rebuild (which returns the list to its top), then dropped.
    List().JumpToDioramaThumb(999);
    EXPECT_TRUE(List().IsJumpPending());
    Tick();
    EXPECT_FALSE(List().IsJumpPending());
    EXPECT_TRUE(log.Contains(Base::LogLevel::Warning, "No row holds the diorama 999"));
    // A rebuild would put the list back at 0, so a position that survives three frames shows that
    // the dropped jump causes no more of them.
    List().Scroller->SetScrollPosition(300.0f);
    Tick(3);
    EXPECT_EQ(List().Scroller->ScrollPosition(), 300.0f);  // no further rebuilds

    // Id 0 cancels a pending jump.
    List().JumpToDioramaThumb(999);
    // Without the cancel, the next tick would rebuild the list for 999 and lose the position 300.
    List().JumpToDioramaThumb(0);
    EXPECT_FALSE(List().IsJumpPending());
    Tick();
    EXPECT_EQ(List().Scroller->ScrollPosition(), 300.0f);
}

TEST_F(DioramaListTest, TheCountTextMarksTheCompletedObjectsAndTheFlagsFollowTheDiorama) {
    MakeDioramas(3);
    CompleteObjects(10, 5);
    CompleteObjects(11, 2);
    window = OpenLobby();
    ASSERT_TRUE(window);
    Tick();
    struct Case {
        int diorama;
        // The colour tag wraps the whole text when all objects are done, the completed number
        // alone when some are, and is absent at zero.
        const char* count;
        bool completed;
        bool started;
    };
    const Case cases[] = {
        {10, "<color=#7178d7ff>5/5</color>", true, true},
        {11, "<color=#7178d7ff>2</color>/5", false, true},
        {12, "0/5", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.diorama);
        DioramaRowCellView* cell = CellOf(c.diorama);
        ASSERT_TRUE(cell);
        EXPECT_EQ(cell->ObjectCountText->GetText(), c.count);
        EXPECT_EQ(Shown(cell->CompleteImage), c.completed);
        EXPECT_EQ(Shown(cell->DioramaOnImage), c.started);
        // Checked as the opposite of the on image, so a cell showing both or neither fails.
        EXPECT_EQ(Shown(cell->DioramaOffImage), !c.started);
        EXPECT_FALSE(Shown(cell->FavoritesOnImage));
        EXPECT_FALSE(Shown(cell->FavoritesOffImage));
    }
}

TEST_F(DioramaListTest, ARefreshedCellRedrawsTheCountAndMarksWhenTheDioramaIsCompleted) {
    AddTheme(1, "Theme_Forest");
    // New (opened an hour ago, not time-open so it is always listed) with 4 of 5 objects done.
    AddDiorama(10, 1, 1, false, LocalText(Now().AddSeconds(-3600)));
    AddObjects(10, 5);
    NewGame();
    // Needs the game data made by NewGame. It completes 1001 to 1004 and leaves 1005 for the step
    // below.
    CompleteObjects(10, 4);
    window = OpenLobby();
    ASSERT_TRUE(window);
    Tick();
    DioramaRowCellView* cell = CellOf(10);
    ASSERT_TRUE(cell);
    EXPECT_EQ(cell->ObjectCountText->GetText(), "<color=#7178d7ff>4</color>/5");
    EXPECT_TRUE(Shown(cell->NewIconImage));

    // Coloured elsewhere; the lobby shown again refreshes its cells.
    window->Hide(true);
    // The data changes while the window is hidden and no Tick follows, so the new text has to come
    // from Show.
    Service()->GetColoringObjectGameData(1005)->SetComplteNotice(
        Content::GameData::ColoringObjectGameData::ColoringCompleteState::Completed);
    window->Show(true);
    // The pointer taken before hiding is read again: the same cell view is refreshed in place.
    EXPECT_EQ(cell->ObjectCountText->GetText(), "<color=#7178d7ff>5/5</color>");
    EXPECT_TRUE(Shown(cell->CompleteImage));
    EXPECT_FALSE(Shown(cell->NewIconImage));  // a completed diorama is not marked new
}

TEST_F(DioramaListTest, ACellReboundToAnotherDioramaNoLongerFollowsTheFirst) {
    MakeDioramas(2);
    // Loaded but not shown, as the test binds the template's own cell by hand instead of going
    // through the list.
    window = LoadLobby();
    ASSERT_TRUE(window);
    auto model = window->themeView->ViewModel();
    DioramaRowCellView* cell = List().DioramaRowListCellViewTemplate->rowCellViews[0].Get();
    auto a = Service()->GetDioramaGameData(10);
    auto b = Service()->GetDioramaGameData(11);
    cell->SetViewModel(model, a);
    EXPECT_EQ(cell->ObjectCountText->GetText(), "0/5");
    cell->SetViewModel(model, b);
    CompleteObjects(10, 3);
    // Sends an update through the first diorama, now at 3 of 5. A handler left over from the first
    // binding would overwrite the 0/5 that belongs to diorama 11.
    a->UpdateData();
    EXPECT_EQ(cell->ObjectCountText->GetText(), "0/5");
    CompleteObjects(11, 1);
    cell->SetViewModel(model, b);  // the same pair again: refreshed through the handlers already attached
    EXPECT_EQ(cell->ObjectCountText->GetText(), "<color=#7178d7ff>1</color>/5");
    // Null is a valid argument and hides the cell's content, as in the empty last column of an odd
    // row.
    cell->SetViewModel(model, nullptr);
    EXPECT_FALSE(cell->ContentContainer->ActiveSelf());
}

TEST_F(DioramaListTest, AThumbnailShowsOnceItArrivesAndAFailedOneIsAskedForAgain) {
    MakeDioramas(1);
    window = OpenLobby();
    ASSERT_TRUE(window);
    Tick();
    DioramaRowCellView* cell = CellOf(10);
    ASSERT_TRUE(cell);
    EXPECT_TRUE(cell->LoadingObj->ActiveSelf());
    EXPECT_FALSE(cell->ThumbContent->ActiveSelf());
    // One diorama makes one request, for the not-coloured sprite named by AddDiorama, as no object
    // is completed yet.
    ASSERT_EQ(thumbnails->requests.size(), 1u);
    EXPECT_EQ(thumbnails->requests[0].sprite, "diorama_10_notcolored");

    // This also marks the first request as delivered, so the later DeliverAll answers the second
    // one alone.
    thumbnails->DeliverAll(nullptr);  // the atlas could not be had
    EXPECT_TRUE(cell->LoadingObj->ActiveSelf());
    window->Hide(true);
    window->Show(true);
    ASSERT_EQ(thumbnails->requests.size(), 2u);
    auto sprite = MakeSprite();
    thumbnails->DeliverAll(sprite);
    EXPECT_FALSE(cell->LoadingObj->ActiveSelf());
    EXPECT_TRUE(cell->ThumbContent->ActiveSelf());
    EXPECT_EQ(cell->ThumbImage->GetSprite(), sprite);
    window->Hide(true);
    window->Show(true);
    // Still 2: a cell that has its sprite does not ask again when shown.
    EXPECT_EQ(thumbnails->requests.size(), 2u);
}

}  // namespace
