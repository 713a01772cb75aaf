#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "game/coloring/ColoringCompleteView.h"
#include "game/coloring/ColoringShareView.h"
#include "game/data/GameDataSave.h"
#include "game/data/GameDataService.h"
#include "game/services/AdMediationManager.h"
#include "game/ui/RewardItemView.h"
#include "game/ui/SelectDialogWindow.h"
#include "game/ui/TutorialToolTipBombWindow.h"
#include "platform/base/MainThread.h"
#include "platform/engine/Settings.h"
#include "platform/sdk/FakeAds.h"
#include "platform/touch/Fingers.h"
#include "tests/game/coloring/ColoringPlayFixture.h"

namespace ColoringTests {
namespace {

using Content::BrimlowGUIManager;
using Content::Coloring::ColoringPlayItemViewModel;
using Content::Common::SelectDialogWindow;
using ItemState = ColoringPlayItemViewModel::ItemState;
using Result = Ads::AdMediationManager::RewardedAdShowResult;

class ColoringPlayItemsTest : public ColoringPlayTest {
protected:
    ColoringPlayItemsTest() { Base::MainThread::BindToCurrentThread(); }

    ColoringPlayItemViewModel& Bomb() const { return *PlayModel().BombItemViewModel(); }
    ColoringPlayItemViewModel& Hint() const { return *PlayModel().HintItemViewModel(); }
    ColoringPlayItemViewModel& Magic() const { return *PlayModel().MagicItemViewModel(); }
    /// Presses an item's button, as a click does.
    void Click(Content::Coloring::ColoringPlayItemView* view) {
        view->ItemButton->Press();
        Tick();
    }
    SelectDialogWindow* Dialog(const char* path) const {
        auto* window = dynamic_cast<SelectDialogWindow*>(gui->GetWindowByTemplateName(path));
        return window && window->Visibility() ? window : nullptr;
    }
    std::string RewardCount() const {
        auto* window = dynamic_cast<SelectDialogWindow*>(
            gui->GetWindowByTemplateName(BrimlowGUIManager::TemplatePath_RewardItemConfirmDialogWindow));
        auto* cell = window ? window->Content->GetComponentInChildren<RewardItemView>(true) : nullptr;
        return cell ? cell->ItemCountText->GetText() : "";
    }
    /// A 3 x 1 x 3 layer, each cell of palette 0 but the middle one (palette 1, the one the hint looks for);
    /// `empty` cells are left out.
    static ContentPack::VoxelModel Layer(std::set<std::pair<int, int>> empty) {
        std::vector<Engine::Color32> palette = {Engine::Color32(200, 80, 60, 255),
                                                Engine::Color32(60, 90, 200, 255)};
        return ContentPack::VoxelModel::Fill(3, 1, 3, std::move(palette), [empty](int x, int, int z) {
            if (empty.count({x, z}))
                return -1;
            return x == 1 && z == 1 ? 1 : 0;
        });
    }
};

// The count text and its badge follow the stack: the count itself from 99 on, with a plus sign.
TEST_F(ColoringPlayItemsTest, TheCountTextFollowsTheStack) {
    ASSERT_TRUE(Play(Wall(3, 1, 1, [](int, int) { return 0; })));
    struct Case {
        std::int32_t stack;
        const char* text;
        bool badge;
    };
    const Case cases[] = {
        {0, "0", false}, {1, "1", true}, {98, "98", true}, {99, "99+", true}, {150, "150+", true}};
    auto* view = PlayView()->BombItemView.Get();
    for (const Case& c : cases) {
        Item(BombId)->ItemStackCount().SetValue(c.stack);
        EXPECT_EQ(Bomb().ItemCountText(), c.text) << c.stack;
        EXPECT_EQ(Bomb().ItemCountTextVisible(), c.badge) << c.stack;
        EXPECT_EQ(view->ItemCountText->GetText(), c.text) << c.stack;
        EXPECT_EQ(view->ItemCountTextBG->ActiveSelf(), c.badge) << c.stack;
    }
}

// Made before any play the hint shows disabled; every start of play enables all three on the stacks.
TEST_F(ColoringPlayItemsTest, ThePlayEnablesTheItemsOnThePlayersStacks) {
    EXPECT_EQ(Hint().CurrItemState(), ItemState::Disabled);
    EXPECT_TRUE(PlayView()->HintItemView->ItemDisabledImage->GetGameObject()->ActiveSelf());
    EXPECT_EQ(Bomb().CurrItemState(), ItemState::Enabled);
    ASSERT_TRUE(Play(Wall(3, 1, 1, [](int, int) { return 0; })));
    EXPECT_EQ(Hint().CurrItemState(), ItemState::Enabled);
    EXPECT_EQ(Bomb().ItemGameData(), Item(BombId));
    EXPECT_EQ(Hint().ItemGameData(), Item(HintId));
    EXPECT_EQ(Magic().ItemGameData(), Item(MagicId));
    EXPECT_TRUE(PlayView()->HintItemView->ItemEnabledImage->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(PlayView()->HintItemView->ItemDisabledImage->GetGameObject()->ActiveSelf());
}

// A click selects a tap item, deselects every palette (the count text goes to 0, the swatch keeps its
// colour) and the other tap item; a click on the selected one changes nothing; the hint and a palette end
// the selection.
TEST_F(ColoringPlayItemsTest, ClicksSelectOneTapItemAtATime) {
    ASSERT_TRUE(Play(Wall(3, 1, 2, [](int x, int) { return x == 2 ? 1 : 0; })));
    ASSERT_TRUE(PlayModel().SelectPallete(0));
    const Engine::Color swatch = PlayModel().CurPaletteColor();
    Click(PlayView()->BombItemView.Get());
    EXPECT_EQ(Bomb().CurrItemState(), ItemState::Selected);
    EXPECT_EQ(PlayModel().GetCurrentSelectedPaletteIndex(), -1);
    EXPECT_EQ(Voxels()->GetCurSelectedColorPaletteIndex(), -1);
    EXPECT_EQ(PlayView()->RemainVoxelCountText->GetText(), "0");
    EXPECT_EQ(PlayModel().CurPaletteColor(), swatch);
    EXPECT_TRUE(PlayView()->BombItemView->ItemSelectedImage->GetGameObject()->ActiveSelf());
    Click(PlayView()->BombItemView.Get());
    EXPECT_EQ(Bomb().CurrItemState(), ItemState::Selected);
    Click(PlayView()->MagicItemView.Get());
    EXPECT_EQ(Magic().CurrItemState(), ItemState::Selected);
    EXPECT_EQ(Bomb().CurrItemState(), ItemState::Enabled);
    Click(PlayView()->BombItemView.Get());
    EXPECT_EQ(Bomb().CurrItemState(), ItemState::Selected);
    EXPECT_EQ(Magic().CurrItemState(), ItemState::Enabled);
    ASSERT_TRUE(PlayModel().SelectPallete(1));
    EXPECT_EQ(Bomb().CurrItemState(), ItemState::Enabled);
    Click(PlayView()->MagicItemView.Get());
    Click(PlayView()->HintItemView.Get());
    EXPECT_EQ(Magic().CurrItemState(), ItemState::Enabled);
    EXPECT_EQ(Hint().CurrItemState(), ItemState::Enabled);
}

// The first click shows the tooltip instead, whatever the stack; closing it grants the tutorial reward,
// saves and shows the reward; the item is not selected.
TEST_F(ColoringPlayItemsTest, TheFirstClickShowsTheTooltipWhoseCloseGrantsTheTutorialReward) {
    ASSERT_TRUE(Play(Wall(3, 1, 1, [](int, int) { return 0; })));
    Tutorial().SetBombToolTipCompleted(false);
    Click(PlayView()->BombItemView.Get());
    auto* tooltip = dynamic_cast<Content::Tutorial::TutorialToolTipBombWindow*>(
        gui->GetWindowByTemplateName(BrimlowGUIManager::TemplatePath_TutorialToolTipBombWindow));
    ASSERT_TRUE(tooltip);
    EXPECT_TRUE(tooltip->Visibility());
    EXPECT_EQ(Bomb().CurrItemState(), ItemState::Enabled);
    ASSERT_FALSE(Content::GameData::GameDataSave::DefaultSaveFileExists());
    tooltip->CloseBtn->Press();
    Tick(20);
    EXPECT_TRUE(Tutorial().BombToolTipCompleted());
    EXPECT_EQ(Item(BombId)->ItemStackCount().Value(), 3 + BombTutorial);
    EXPECT_TRUE(Content::GameData::GameDataSave::DefaultSaveFileExists());
    EXPECT_TRUE(Dialog(BrimlowGUIManager::TemplatePath_RewardItemConfirmDialogWindow));
    EXPECT_EQ(RewardCount(), "X " + std::to_string(BombTutorial));
    EXPECT_FALSE(tooltip->Visibility());
    EXPECT_EQ(Bomb().CurrItemState(), ItemState::Enabled);
}

// A click on an empty stack opens the recharge dialog (its command waits for the answer); cancelling does
// nothing further, and the next empty click opens it again.
TEST_F(ColoringPlayItemsTest, AnEmptyStackOpensTheRechargeDialog) {
    ASSERT_TRUE(Play(Wall(3, 1, 1, [](int, int) { return 0; })));
    Item(BombId)->ItemStackCount().SetValue(0);
    Click(PlayView()->BombItemView.Get());
    SelectDialogWindow* dialog = Dialog(BrimlowGUIManager::TemplatePath_ItemRechargeDialogWindow);
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->Message->GetText(), "You have run out of this item.");
    EXPECT_EQ(dialog->ConfirmButton->GetComponentInChildren<Widgets::Text>()->GetText(),
              "Watch a video: +" + std::to_string(BombAds) + " bombs");
    EXPECT_TRUE(dialog->Image->GetSprite());
    EXPECT_FALSE(Bomb().OpenItemRechargePopupCommand().IsEnabled());
    EXPECT_EQ(Bomb().CurrItemState(), ItemState::Enabled);
    dialog->CancelButton->Press();
    Tick(20);
    EXPECT_FALSE(Dialog(BrimlowGUIManager::TemplatePath_ItemRechargeDialogWindow));
    EXPECT_TRUE(Bomb().OpenItemRechargePopupCommand().IsEnabled());
    EXPECT_EQ(Item(BombId)->ItemStackCount().Value(), 0);
    Click(PlayView()->BombItemView.Get());
    EXPECT_TRUE(Dialog(BrimlowGUIManager::TemplatePath_ItemRechargeDialogWindow));
}

// Confirming with no advert ready says so and grants nothing.
TEST_F(ColoringPlayItemsTest, ConfirmingWithNoAdvertReadySaysSo) {
    auto ads = std::make_shared<Sdk::FakeAds>();
    Sdk::ScopedAdsSdk adsScope(ads);
    ASSERT_TRUE(Play(Wall(3, 1, 1, [](int, int) { return 0; })));
    Item(MagicId)->ItemStackCount().SetValue(0);
    Click(PlayView()->MagicItemView.Get());
    Dialog(BrimlowGUIManager::TemplatePath_ItemRechargeDialogWindow)->ConfirmButton->Press();
    Tick(20);
    SelectDialogWindow* notice = Dialog(BrimlowGUIManager::TemplatePath_ConfirmDialogWindow);
    ASSERT_TRUE(notice);
    EXPECT_EQ(notice->Message->GetText(), "No video is ready yet. Please try again in a moment.");
    EXPECT_EQ(Item(MagicId)->ItemStackCount().Value(), 0);
    EXPECT_TRUE(Magic().OpenItemRechargePopupCommand().IsEnabled());
}

// Each advert outcome of a confirmed recharge: only an earned reward refills the stack, one frame later,
// saves, shows the reward and selects a tap item; the hint is refilled but not used.
TEST_F(ColoringPlayItemsTest, OnlyAnEarnedRewardRefillsTheStack) {
    enum class Outcome { Earned, FailedToShow, Closed, NoFill };
    struct Case {
        const char* name;
        Outcome outcome;
        bool hint;
    };
    // "No fill" stops further loads, so it comes last.
    const Case cases[] = {{"earned", Outcome::Earned, false},
                          {"failed to show", Outcome::FailedToShow, false},
                          {"closed", Outcome::Closed, false},
                          {"earned by the hint", Outcome::Earned, true},
                          {"no fill", Outcome::NoFill, false}};
    auto ads = std::make_shared<Sdk::FakeAds>();
    Sdk::ScopedAdsSdk adsScope(ads);
    Ads::AdMediationManager::Instance()->Initialize();
    ASSERT_TRUE(ads->CompleteInitialization());
    ASSERT_TRUE(Play(Wall(3, 1, 1, [](int, int) { return 0; })));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const auto& loading : ads->LoadingAds())
            loading->ReportLoaded();
        Tick();
        const std::int32_t id = c.hint ? HintId : BombId;
        Item(id)->ItemStackCount().SetValue(0);
        Content::Coloring::ColoringPlayItemView* view =
            c.hint ? static_cast<Content::Coloring::ColoringPlayItemView*>(PlayView()->HintItemView.Get())
                   : PlayView()->BombItemView.Get();
        Click(view);
        std::vector<int> shows;
        for (const auto& ad : ads->Ads())
            shows.push_back(ad->ShowCount());
        Dialog(BrimlowGUIManager::TemplatePath_ItemRechargeDialogWindow)->ConfirmButton->Press();
        Tick(30);  // the overlay's 0.3 s, then the show
        std::shared_ptr<Sdk::FakeAds::Ad> shown;
        for (std::size_t i = 0; i < shows.size(); ++i) {
            if (ads->Ads()[i]->ShowCount() > shows[i])
                shown = ads->Ads()[i];
        }
        ASSERT_TRUE(shown);
        EXPECT_EQ(Ads::AdMediationManager::Instance()->LastParamValContentTarget(),
                  c.hint ? "ItemCharge_Hint" : "ItemCharge_Bomb");
        const float yaw = Angles()->Yaw();
        switch (c.outcome) {
            case Outcome::Earned:
                shown->ReportUserEarnedReward(1, "coins");
                break;
            case Outcome::FailedToShow:
                shown->ReportFailedToShow("internal error");
                break;
            case Outcome::Closed:
                shown->ReportClosed();
                break;
            case Outcome::NoFill:
                ASSERT_FALSE(ads->LoadingAds().empty());
                ads->LoadingAds().back()->ReportFailedToLoad("Request failed: no fill");
                break;
        }
        Tick();  // the event reaches the main thread and the reward waits its frame
        EXPECT_EQ(Item(id)->ItemStackCount().Value(), 0);
        Tick(20);
        const bool earned = c.outcome == Outcome::Earned;
        const std::int32_t granted = c.hint ? HintAds : BombAds;
        EXPECT_EQ(Item(id)->ItemStackCount().Value(), earned ? granted : 0);
        EXPECT_EQ(Dialog(BrimlowGUIManager::TemplatePath_RewardItemConfirmDialogWindow) != nullptr, earned);
        if (earned)
            EXPECT_EQ(RewardCount(), "X " + std::to_string(granted));
        if (!c.hint)
            EXPECT_EQ(Bomb().CurrItemState(), earned ? ItemState::Selected : ItemState::Enabled);
        else
            EXPECT_EQ(Angles()->Yaw(), yaw);  // the hint was not used
        if (auto* reward = Dialog(BrimlowGUIManager::TemplatePath_RewardItemConfirmDialogWindow))
            reward->ConfirmButton->Press();
        Bomb().SetCurrItemState(ItemState::Enabled);
        Tick(20);
    }
}

// A tap with the bomb selected colours the cube of radius 4 around the tapped voxel, whatever its colours,
// and spends one; a tap that hits nothing spends nothing; the bomb stays selected down to an empty stack,
// whose next tap opens the recharge dialog.
TEST_F(ColoringPlayItemsTest, TheBombColoursItsCubeAndSpendsOneAtEachTapThatHits) {
    ASSERT_TRUE(Play(Wall(12, 2, 3, [](int x, int y) { return (x + y) % 3; })));
    Item(BombId)->ItemStackCount().SetValue(2);
    Click(PlayView()->BombItemView.Get());
    Tap(ScreenOf(10, 0) + Engine::Vector2(0, 300));  // beside the model
    EXPECT_EQ(Item(BombId)->ItemStackCount().Value(), 2);
    EXPECT_TRUE(ColouredCells().empty());
    Tap(ScreenOf(1, 1));
    std::set<int> cube;
    for (int x = 0; x <= 5; ++x) {
        for (int y = 0; y <= 1; ++y)
            cube.insert(x * 100 + y);
    }
    EXPECT_EQ(ColouredCells(), cube);
    EXPECT_EQ(Item(BombId)->ItemStackCount().Value(), 1);
    EXPECT_EQ(Bomb().CurrItemState(), ItemState::Selected);
    // The palette counts were recounted.
    int left = 0;
    for (const auto& entry : PlayModel().ColorPaletteStateList())
        left += entry->RemainVoxelCount.Value();
    EXPECT_EQ(left, 24 - 12);
    Tap(ScreenOf(1, 1));  // the same cube again: spent, nothing changes
    EXPECT_EQ(Item(BombId)->ItemStackCount().Value(), 0);
    EXPECT_EQ(ColouredCells(), cube);
    EXPECT_FALSE(Bomb().ItemCountTextVisible());
    Tap(ScreenOf(10, 0));
    EXPECT_TRUE(Dialog(BrimlowGUIManager::TemplatePath_ItemRechargeDialogWindow));
    EXPECT_FALSE(Coloured(10, 0));
}

// A tap is read from the finger that tapped: with another finger resting on the model, nothing is used.
TEST_F(ColoringPlayItemsTest, ATapWhileAnotherFingerRestsUsesNothing) {
    ASSERT_TRUE(Play(Wall(12, 1, 2, [](int x, int) { return x % 2; })));
    Click(PlayView()->MagicItemView.Get());
    Press(1, ScreenOf(1, 0));
    Tick(20);  // held too long for its release to be a tap
    Tap(ScreenOf(10, 0), 2);
    EXPECT_TRUE(ColouredCells().empty());
    EXPECT_EQ(Item(MagicId)->ItemStackCount().Value(), 3);
    Release(1, ScreenOf(1, 0));
    EXPECT_TRUE(ColouredCells().empty());
    Tap(ScreenOf(10, 0));
    EXPECT_EQ(ColouredCells(), (std::set<int>{1000}));
    EXPECT_EQ(Item(MagicId)->ItemStackCount().Value(), 2);
}

// The magic item colours the tapped voxel's face-connected region of its colour: voxels of the colour
// touching only at an edge, or cut off by another colour, stay uncoloured.
TEST_F(ColoringPlayItemsTest, MagicColoursTheFaceConnectedRegionOfTheTappedColour) {
    // Palette 0 in a region of four cells around (1, 1), a neighbour across a corner at (2, 3), and an
    // island at (5, 1) beyond a column of palette 1.
    const std::set<int> region = {101, 1, 201, 102};
    ASSERT_TRUE(Play(Wall(6, 4, 2, [&region](int x, int y) {
        if (region.count(x * 100 + y) || (x == 2 && y == 3) || (x == 5 && y == 1))
            return 0;
        return x == 4 ? 1 : -1;
    })));
    Click(PlayView()->MagicItemView.Get());
    Tap(ScreenOf(1, 1));
    EXPECT_EQ(ColouredCells(), region);
    EXPECT_EQ(Item(MagicId)->ItemStackCount().Value(), 2);
    Tap(ScreenOf(0, 1));
    EXPECT_EQ(ColouredCells(), region);
    EXPECT_EQ(Item(MagicId)->ItemStackCount().Value(), 1);
}

// The last voxels coloured by an item finish the object: saved, and completion opens.
TEST_F(ColoringPlayItemsTest, AnItemThatColoursTheLastVoxelsFinishesTheObject) {
    ASSERT_TRUE(Play(Wall(3, 1, 2, [](int x, int) { return x == 1 ? 1 : 0; })));
    Click(PlayView()->BombItemView.Get());
    Tap(ScreenOf(1, 0));
    EXPECT_TRUE(PlayModel().IsColoringCompletedFromPalettes());
    EXPECT_TRUE(Content::GameData::GameDataSave::DefaultSaveFileExists());
    EXPECT_TRUE(window->coloringCompleteView->Visibility());
}

// Where the hint turns the camera: along the first open axis in the fixed order, else along the middle of
// the widest open cone the face search finds.
TEST_F(ColoringPlayItemsTest, TheHintTurnsTheCameraOntoTheNextVoxelFromAnOpenDirection) {
    struct Case {
        const char* name;
        std::set<std::pair<int, int>> empty;
        float pitch, yaw;
    };
    const Case cases[] = {
        {"open towards -z, and +x too", {{1, 0}, {2, 1}}, 0, 0},
        {"closed along z, open towards +x", {{2, 1}}, 0, -90},
        {"closed along z and +x, open towards -x", {{0, 1}}, 0, 90},
        {"open only towards +z", {{1, 2}}, 0, 180},
        // Nothing lies above or below a single layer: +y comes before -y.
        {"closed on every side of the layer", {}, 90, 0},
    };
    Item(HintId)->ItemStackCount().SetValue(10);
    std::int32_t id = ObjectId + 100;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto object = AddObject(Layer(c.empty), std::string("Layer") + std::to_string(id), id);
        ++id;
        ASSERT_TRUE(EnterFromDiorama(object));
        Tick(40);
        ASSERT_TRUE(PlayModel().SelectPallete(1));
        const std::int32_t before = Item(HintId)->ItemStackCount().Value();
        Click(PlayView()->HintItemView.Get());
        Tick(80);
        EXPECT_EQ(Item(HintId)->ItemStackCount().Value(), before - 1);
        EXPECT_NEAR(Angles()->Pitch(), c.pitch, 0.01f);
        if (std::fabs(c.pitch) < 89.0f)
            EXPECT_NEAR(std::remainder(Angles()->Yaw() - c.yaw, 360.0f), 0.0f, 0.01f);
        EXPECT_EQ(PlayModel().GetCurrentSelectedPaletteIndex(), 1);
        viewModel->BackToPrevStateCommand().Execute();
        ASSERT_TRUE(TickUntil([this] { return IsActive<DioramaLikeState>(); }));
    }
}

// The face search of a voxel enclosed along every axis: a tunnel leads from its -z face out towards +x, one
// cell high; the sweep from -z towards +x is open from 69 steps on (one degree each) to its end.
TEST_F(ColoringPlayItemsTest, TheFaceSearchFindsTheOpenRunOfTheSweeps) {
    const auto model = ContentPack::VoxelModel::Fill(
        5, 5, 5, {Engine::Color32(200, 80, 60, 255), Engine::Color32(60, 90, 200, 255)},
        [](int x, int y, int z) {
            if (y == 2 && z == 1 && x >= 2)
                return -1;  // the tunnel
            return x == 2 && y == 2 && z == 2 ? 1 : 0;
        });
    ASSERT_TRUE(Play(model));
    auto& hint = *PlayModel().HintItemViewModel();
    using Face = Content::Coloring::ColoringPlayHintItemViewModel::Face;
    using Axis = Content::Coloring::ColoringPlayHintItemViewModel::Axis;
    const Engine::Vector3 centre = Voxels()->GetWorldPositionAtVoxel(At(2, 2, 2));
    Engine::Vector3 direction;
    float angle = 0;
    // Covered faces give nothing.
    EXPECT_FALSE(
        hint.FindVisibleVoxelDir(*Voxels(), 2, 2, 2, centre, Face{Axis::X, 1}, 30, direction, angle));
    EXPECT_EQ(angle, 0.0f);
    ASSERT_TRUE(
        hint.FindVisibleVoxelDir(*Voxels(), 2, 2, 2, centre, Face{Axis::Z, -1}, 30, direction, angle));
    EXPECT_EQ(angle, 89.0f - 69.0f);
    const float middle = (69.0f + 89.0f) * 0.5f * Engine::Mathf::Deg2Rad;
    EXPECT_NEAR(direction.x, std::sin(middle), 1e-3f);
    EXPECT_NEAR(direction.y, 0.0f, 1e-4f);
    EXPECT_NEAR(direction.z, -std::cos(middle), 1e-3f);

    // The hint itself looks back along that direction.
    ASSERT_TRUE(PlayModel().SelectPallete(1));
    Click(PlayView()->HintItemView.Get());
    Tick(80);
    EXPECT_NEAR(Angles()->Pitch(), 0.0f, 0.01f);
    EXPECT_NEAR(Angles()->Yaw(), -79.0f, 0.05f);
    EXPECT_EQ(Item(HintId)->ItemStackCount().Value(), 2);
}

// A voxel whose only open face looks into a closed pocket has no direction to be seen from: nothing is
// spent, the camera stays, and the colour the hint chose stays selected.
TEST_F(ColoringPlayItemsTest, AHintWithNoDirectionSpendsNothing) {
    const auto model = ContentPack::VoxelModel::Fill(
        5, 5, 5, {Engine::Color32(200, 80, 60, 255), Engine::Color32(60, 90, 200, 255)},
        [](int x, int y, int z) {
            if (x == 2 && y == 2 && z == 1)
                return -1;  // the pocket
            return x == 2 && y == 2 && z == 2 ? 1 : 0;
        });
    ASSERT_TRUE(Play(model));
    // Colour 0 is finished, so with no colour selected the hint looks for colour 1's voxel.
    Click(PlayView()->MagicItemView.Get());
    Tap(ScreenOf(0, 0));
    ASSERT_EQ(PlayModel().ColorPaletteStateList()[0]->RemainVoxelCount.Value(), 0);
    ASSERT_FALSE(PlayModel().IsColoringCompletedFromPalettes());
    const float pitch = Angles()->Pitch(), yaw = Angles()->Yaw();
    Click(PlayView()->HintItemView.Get());
    Tick(80);
    EXPECT_EQ(Item(HintId)->ItemStackCount().Value(), 3);
    EXPECT_EQ(Angles()->Pitch(), pitch);
    EXPECT_EQ(Angles()->Yaw(), yaw);
    EXPECT_EQ(PlayModel().GetCurrentSelectedPaletteIndex(), 1);
    EXPECT_EQ(Magic().CurrItemState(), ItemState::Enabled);
}

// The hint's click rules: a finger resting beside the buttons cancels it (after the tap items were
// deselected); with every voxel coloured it does nothing.
TEST_F(ColoringPlayItemsTest, TheHintIsNotUsedWhileAFingerRestsOnTheModelOrWhenNothingIsLeft) {
    ASSERT_TRUE(Play(Wall(3, 1, 1, [](int, int) { return 0; })));
    Click(PlayView()->BombItemView.Get());
    Press(1, ScreenOf(0, 0));
    Click(PlayView()->HintItemView.Get());
    EXPECT_EQ(Bomb().CurrItemState(), ItemState::Enabled);
    EXPECT_EQ(Item(HintId)->ItemStackCount().Value(), 3);
    Release(1, ScreenOf(0, 0));
    Voxels()->AutoColoring(true, false, 0);
    PlayModel().UpdatePaletteStateAll();
    ASSERT_TRUE(PlayModel().IsColoringCompletedFromPalettes());
    Hint().ClickItemCommand().Execute();
    EXPECT_EQ(Item(HintId)->ItemStackCount().Value(), 3);
}

}  // namespace
}  // namespace ColoringTests
