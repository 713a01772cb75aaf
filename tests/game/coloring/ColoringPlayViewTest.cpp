#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/coloring/ColoringCompleteView.h"
#include "game/data/GameDataSave.h"
#include "game/data/GameDataService.h"
#include "game/devpanel/AdminMessage.h"
#include "game/ui/TutorialToolTipColoringWindow.h"
#include "platform/engine/Transform.h"
#include "tests/game/coloring/ColoringPlayFixture.h"

namespace ColoringTests {
namespace {

using Content::BrimlowGUIManager;
using CameraResetState = Content::Coloring::ColoringPlayViewModel::CameraResetState;

class ColoringPlayViewTest : public ColoringPlayTest {
protected:
    std::vector<Content::Coloring::ColorPaletteCellView*> Cells() const {
        std::vector<Content::Coloring::ColorPaletteCellView*> cells;
        for (auto* cell : PlayView()->colorPaletteScroller->ActiveCellViews())
            cells.push_back(dynamic_cast<Content::Coloring::ColorPaletteCellView*>(cell));
        return cells;
    }
    Content::Coloring::ColorPaletteCellView* Cell(int dataIndex) const {
        return dynamic_cast<Content::Coloring::ColorPaletteCellView*>(
            PlayView()->colorPaletteScroller->GetCellViewAtDataIndex(dataIndex));
    }
    bool InitButtonShown() const {
        return PlayView()->CameraResetToInitButton->GetGameObject()->ActiveSelf();
    }
    bool LastButtonShown() const {
        return PlayView()->CameraResetToLastButton->GetGameObject()->ActiveSelf();
    }
    Content::Tutorial::TutorialToolTipColoringWindow* Guide() const {
        return dynamic_cast<Content::Tutorial::TutorialToolTipColoringWindow*>(
            gui->GetWindowByTemplateName(BrimlowGUIManager::TemplatePath_TutorialToolTipColoringWindow));
    }
    int EventCount(const std::string& name) const {
        const auto& events = analytics->Events();
        return static_cast<int>(
            std::count_if(events.begin(), events.end(), [&](const auto& e) { return e.name == name; }));
    }
    void Publish(Admin::AdminMessageType type) {
        client->Messenger().Publish(Admin::AdminMessage::Channel, Admin::AdminMessage(nullptr, type));
    }
    /// The item stacks as the save file holds them.
    std::vector<std::int32_t> SavedStacks() const {
        Content::Service::GameDataService loaded;
        EXPECT_TRUE(Content::GameData::GameDataSave().Load(loaded));
        std::vector<std::int32_t> stacks;
        for (std::int32_t id : {BombId, HintId, MagicId})
            stacks.push_back(loaded.GetItemGameData(id) ? loaded.GetItemGameData(id)->ItemStackCount().Value()
                                                        : -1);
        return stacks;
    }
};

// The palette shows one cell per colour, numbered from 1, in the colour's swatch; at the start the count
// reads 0 with a white swatch. A cell's tap selects its colour: its frame shows, the count and swatch follow.
TEST_F(ColoringPlayViewTest, PaletteCellsShowTheirColoursAndSelectThemOnATap) {
    Tutorial().SetColoringToolTipCompleted(false);  // nothing is chosen by itself
    ASSERT_TRUE(Play(Wall(5, 1, 3, [](int x, int) { return x % 3; })));
    EXPECT_EQ(PlayView()->RemainVoxelCountText->GetText(), "0");
    EXPECT_EQ(PlayView()->RemainVoxelIconImage->GetColor(), Engine::Color::White());
    const auto cells = Cells();
    ASSERT_EQ(cells.size(), 3u);
    const auto& palette = *Voxels()->GetColorPalettes();
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(cells[i]->PaletteNumberText->GetText(), std::to_string(i + 1));
        EXPECT_EQ(cells[i]->PaletteColorImage->GetColor(), palette[static_cast<std::size_t>(i)]);
        EXPECT_FALSE(cells[i]->selected->ActiveSelf());
        EXPECT_FALSE(cells[i]->CompletedCheck->ActiveSelf());
    }
    cells[1]->button->Press();
    EXPECT_TRUE(cells[1]->selected->ActiveSelf());
    EXPECT_FALSE(cells[0]->selected->ActiveSelf());
    EXPECT_EQ(PlayView()->RemainVoxelCountText->GetText(), "2");
    EXPECT_EQ(PlayView()->RemainVoxelIconImage->GetColor(), palette[1]);
    cells[0]->button->Press();
    EXPECT_FALSE(cells[1]->selected->ActiveSelf());
    EXPECT_EQ(PlayModel().GetCurrentSelectedPaletteIndex(), 0);
    // The colour's last voxel: its check mark shows. (The guide, which covers the model, goes first.)
    Guide()->Hide(true);
    Tick();
    ASSERT_TRUE(PlayModel().SelectPallete(2));
    Press(1, ScreenOf(2, 0));
    EXPECT_TRUE(cells[2]->CompletedCheck->ActiveSelf());
    EXPECT_FALSE(cells[2]->selected->ActiveSelf());
    EXPECT_TRUE(cells[0]->selected->ActiveSelf());
}

// Scrolled away and back, recycled cells show the same entries; an index beyond the palette is refused.
TEST_F(ColoringPlayViewTest, RecycledCellsReadTheirEntriesAgain) {
    ASSERT_TRUE(Play(Wall(24, 1, 24, [](int x, int) { return x; })));
    ASSERT_TRUE(PlayModel().SelectPallete(1));
    Widgets::RecyclingListView& list = *PlayView()->colorPaletteScroller;
    ASSERT_GT(list.ScrollSize(), 0.0f);
    ASSERT_TRUE(Cell(1));
    list.SetScrollPosition(list.ScrollSize());
    EXPECT_FALSE(Cell(1));
    ASSERT_TRUE(Cell(23));
    EXPECT_EQ(Cell(23)->PaletteNumberText->GetText(), "24");
    list.SetScrollPosition(0.0f);
    ASSERT_TRUE(Cell(1));
    EXPECT_EQ(Cell(1)->PaletteNumberText->GetText(), "2");
    EXPECT_TRUE(Cell(1)->selected->ActiveSelf());
    EXPECT_FALSE(Cell(0)->selected->ActiveSelf());

    auto* cell = Cell(0);
    cell->SetViewModel(viewModel->ColoringPlayViewModel(), 24);
    EXPECT_TRUE(log.Contains("Invalid Palette Index detected : paletteCount : 24, paletteIndex : 24"));
    EXPECT_EQ(cell->ColorPaletteState(), PlayModel().ColorPaletteStateList()[0]);
}

// Turning the camera shows the button to the start at once; it glides back in 0.5 s, after which the button
// to the last view shows, and that one brings the turned view back. Presses during a move do nothing.
TEST_F(ColoringPlayViewTest, TheCameraResetButtonsTakeTurns) {
    Tutorial().SetColoringToolTipCompleted(false);  // no first colour and no zoom move by themselves
    auto object = AddObject(Wall(6, 2, 1, [](int, int) { return 0; }));
    ASSERT_TRUE(EnterFromDiorama(object));
    Tick(70);
    ASSERT_EQ(PlayModel().CamResetState(), CameraResetState::Initialized);
    EXPECT_TRUE(LastButtonShown());
    EXPECT_FALSE(InitButtonShown());
    const float startYaw = Angles()->Yaw(), startZoom = Zoom()->Zoom();
    const float numberZoom = Zoom()->ZoomMin() + 0.5f * (Zoom()->ZoomMax() - Zoom()->ZoomMin());

    // Before the camera ever moved, the button to the last view only zooms to the numbers.
    PlayView()->CameraResetToLastButton->Press();
    EXPECT_EQ(PlayModel().CamResetState(), CameraResetState::Restoring);
    Tick(10);
    PlayView()->CameraResetToLastButton->Press();  // ignored while moving
    EXPECT_EQ(PlayModel().CamResetState(), CameraResetState::Restoring);
    Tick(25);
    EXPECT_EQ(PlayModel().CamResetState(), CameraResetState::Restored);
    EXPECT_NEAR(Zoom()->Zoom(), numberZoom, 1e-3f);
    EXPECT_TRUE(InitButtonShown());
    EXPECT_FALSE(LastButtonShown());

    PlayView()->CameraResetToInitButton->Press();
    EXPECT_EQ(PlayModel().CamResetState(), CameraResetState::Initializing);
    EXPECT_TRUE(InitButtonShown());
    Tick(35);
    EXPECT_EQ(PlayModel().CamResetState(), CameraResetState::Initialized);
    EXPECT_NEAR(Zoom()->Zoom(), startZoom, 1e-3f);
    EXPECT_TRUE(LastButtonShown());

    // A turn: the button to the start shows at once.
    Angles()->SetYaw(startYaw + 30.0f);
    Tick();
    EXPECT_EQ(PlayModel().CamResetState(), CameraResetState::Restored);
    EXPECT_TRUE(InitButtonShown());
    PlayView()->CameraResetToInitButton->Press();
    Tick(35);
    EXPECT_NEAR(Angles()->Yaw(), startYaw, 1e-3f);
    PlayView()->CameraResetToLastButton->Press();
    Tick(35);
    EXPECT_EQ(PlayModel().CamResetState(), CameraResetState::Restored);
    EXPECT_NEAR(Angles()->Yaw(), startYaw + 30.0f, 1e-3f);
    EXPECT_NEAR(Zoom()->Zoom(), startZoom, 1e-3f);
}

TEST_F(ColoringPlayViewTest, TheBackButtonLeavesTheColouringScreen) {
    ASSERT_TRUE(Play(Wall(3, 1, 1, [](int, int) { return 0; })));
    PlayView()->BackButton->Press();
    EXPECT_TRUE(TickUntil([this] { return IsActive<DioramaLikeState>(); }));
}

// The developer panel's commands act only during a play: a recharge adds 50 to every stack and saves, a
// drop empties them and saves, an auto-colour finishes the object; other commands are the diorama's.
TEST_F(ColoringPlayViewTest, AdminCommandsActDuringAPlay) {
    Publish(Admin::AdminMessageType::ColoringPlay_RechargeItemAll);
    EXPECT_EQ(Item(BombId)->ItemStackCount().Value(), 3);
    ASSERT_TRUE(Play(Wall(3, 1, 2, [](int x, int) { return x % 2; })));
    Publish(Admin::AdminMessageType::ColoringPlay_RechargeItemAll);
    EXPECT_EQ(Item(BombId)->ItemStackCount().Value(), 53);
    EXPECT_EQ(SavedStacks(), (std::vector<std::int32_t>{53, 53, 53}));
    Publish(Admin::AdminMessageType::ColoringPlay_DropItemAll);
    EXPECT_EQ(Item(MagicId)->ItemStackCount().Value(), 0);
    EXPECT_EQ(SavedStacks(), (std::vector<std::int32_t>{0, 0, 0}));
    Publish(Admin::AdminMessageType::DioramaPlay_Initialize);
    EXPECT_EQ(Item(MagicId)->ItemStackCount().Value(), 0);
    EXPECT_FALSE(PlayModel().IsColoringCompletedFromPalettes());

    Publish(Admin::AdminMessageType::ColoringPlay_ColoringComplete);
    EXPECT_EQ(ColouredCells().size(), 3u);
    EXPECT_TRUE(PlayModel().IsColoringCompletedFromPalettes());
    EXPECT_TRUE(window->coloringCompleteView->Visibility());

    viewModel->BackToPrevStateCommand().Execute();
    ASSERT_TRUE(TickUntil([this] { return IsActive<DioramaLikeState>(); }));
    Publish(Admin::AdminMessageType::ColoringPlay_RechargeItemAll);
    EXPECT_EQ(Item(MagicId)->ItemStackCount().Value(), 0);
}

// While the guide is unread it opens each time the play view shows, after its open event; closing it sets
// its flag and sends the close event once; then it no longer opens.
TEST_F(ColoringPlayViewTest, TheGuideOpensWithThePlayViewUntilItIsRead) {
    Tutorial().SetColoringToolTipCompleted(false);
    auto object = AddObject(Wall(3, 1, 1, [](int, int) { return 0; }));
    ASSERT_TRUE(EnterFromDiorama(object));
    ASSERT_TRUE(Guide());
    EXPECT_TRUE(Guide()->Visibility());
    EXPECT_EQ(EventCount("Tuto06_ObjScn_ToolTipOpen"), 1);
    // Left without reading it: it opens again on the next visit.
    Guide()->Hide(true);
    viewModel->BackToPrevStateCommand().Execute();
    ASSERT_TRUE(TickUntil([this] { return IsActive<DioramaLikeState>(); }));
    ASSERT_TRUE(EnterFromDiorama(object));
    EXPECT_TRUE(Guide()->Visibility());
    EXPECT_EQ(EventCount("Tuto06_ObjScn_ToolTipOpen"), 2);
    gui->BackKeyDown();
    Tick(20);
    EXPECT_FALSE(Guide()->Visibility());
    EXPECT_TRUE(Tutorial().ColoringToolTipCompleted());
    EXPECT_EQ(EventCount("Tuto07_ObjScn_ToolTipClose"), 1);

    viewModel->BackToPrevStateCommand().Execute();
    ASSERT_TRUE(TickUntil([this] { return IsActive<DioramaLikeState>(); }));
    ASSERT_TRUE(EnterFromDiorama(object));
    EXPECT_FALSE(Guide()->Visibility());
    EXPECT_EQ(EventCount("Tuto06_ObjScn_ToolTipOpen"), 2);
}

// A pause switches taps off while the play view shows, and a resume back on.
TEST_F(ColoringPlayViewTest, PauseAndResumeLeaveTapsWorking) {
    ASSERT_TRUE(Play(Wall(4, 1, 2, [](int x, int) { return x % 2; })));
    PlayView()->MagicItemView->ItemButton->Press();
    PlayView()->OnApplicationPause(true);
    EXPECT_TRUE(log.Contains("Diable Finger Touch"));
    Tap(ScreenOf(0, 0));
    EXPECT_TRUE(ColouredCells().empty());
    PlayView()->OnApplicationPause(false);
    EXPECT_TRUE(log.Contains("Enable Finger Touch"));
    Tap(ScreenOf(0, 0));
    EXPECT_EQ(ColouredCells(), (std::set<int>{0}));
}

}  // namespace
}  // namespace ColoringTests
