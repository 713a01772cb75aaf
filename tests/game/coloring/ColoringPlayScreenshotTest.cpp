/*
 * Enters a colouring play on the duck model, brings one piece of the interface into a chosen state
 * through button presses and compares the result with a named picture. The tests share the item
 * stocks set by the fixture's constructor and end with a check that no unexpected error was
 * logged. Tick counts fix the frame that is compared, so changing one can change the picture.
 */
#include <gtest/gtest.h>

#include <memory>

#include "game/ui/SelectDialogWindow.h"
#include "game/ui/TutorialToolTipBombWindow.h"
#include "game/ui/TutorialToolTipColoringWindow.h"
#include "tests/game/coloring/ColoringPlayFixture.h"
#include "tests/game/coloring/ColoringScreenshots.h"

namespace ColoringTests {
namespace {

using Content::BrimlowGUIManager;

/// The colouring play drawn by the desktop front end offscreen, on the duck sample model, with the built font.
class ColoringPlayScreenshotTest : public ColoringPlayTest {
protected:
    // GoogleTest builds a new fixture for each test, so a stack changed in one test starts again
    // from these counts in the next.
    ColoringPlayScreenshotTest() {
        Item(BombId)->ItemStackCount().SetValue(12);
        Item(HintId)->ItemStackCount().SetValue(3);
        Item(MagicId)->ItemStackCount().SetValue(150);
    }

    // False when the model is missing, the object is not added or the play is not entered, so
    // callers assert it before touching the play view.
    bool EnterDuck() {
        auto model = ColoringScreenshots::Duck();
        auto duck = model ? AddObject(*model, "Duck", ObjectId, 4, 4) : nullptr;
        return duck && EnterFromDiorama(duck);
    }

    ::testing::AssertionResult LooksLike(const char* name) const { return screenshots.LooksLike(name); }
    void ExpectNoErrors() {
        const auto errors = UnexpectedErrors();
        // The message is evaluated only when the expectation fails, so front() is never called on
        // an empty list.
        EXPECT_TRUE(errors.empty()) << errors.front();
    }

    ColoringScreenshots screenshots{Resources()};
};

// Mid-play: colours under way, their counts on the items' badges, the magic item selected.
TEST_F(ColoringPlayScreenshotTest, PlayViewWithItemsInStockAndTheMagicSelected) {
    ASSERT_TRUE(EnterDuck());
    ASSERT_TRUE(PlayModel().SelectPallete(1));
    Tick(45);
    PlayView()->MagicItemView->ItemButton->Press();
    Tick(5);
    EXPECT_TRUE(LooksLike("play_view_items"));
    ExpectNoErrors();
}

TEST_F(ColoringPlayScreenshotTest, ColouringGuideOverThePlayView) {
    // Cleared before entering, because the guide opens as the play view shows.
    Tutorial().SetColoringToolTipCompleted(false);
    ASSERT_TRUE(EnterDuck());
    Tick(20);
    auto* guide = dynamic_cast<Content::Tutorial::TutorialToolTipColoringWindow*>(
        gui->GetWindowByTemplateName(BrimlowGUIManager::TemplatePath_TutorialToolTipColoringWindow));
    ASSERT_TRUE(guide && guide->Visibility());
    guide->NextBtn->Press();
    Tick(30);
    EXPECT_TRUE(LooksLike("tooltip_coloring_guide"));
    ExpectNoErrors();
}

TEST_F(ColoringPlayScreenshotTest, BombTooltipOnItsFirstClick) {
    Tutorial().SetBombToolTipCompleted(false);
    ASSERT_TRUE(EnterDuck());
    Tick(45);
    PlayView()->BombItemView->ItemButton->Press();
    Tick(20);
    EXPECT_TRUE(LooksLike("tooltip_bomb"));
    ExpectNoErrors();
}

TEST_F(ColoringPlayScreenshotTest, RechargeDialogOfAnEmptyStack) {
    ASSERT_TRUE(EnterDuck());
    Tick(45);
    // Replaces the constructor's 12, so the press meets an empty stack and brings up the recharge
    // dialog.
    Item(BombId)->ItemStackCount().SetValue(0);
    PlayView()->BombItemView->ItemButton->Press();
    Tick(20);
    auto* dialog = dynamic_cast<Content::Common::SelectDialogWindow*>(
        gui->GetWindowByTemplateName(BrimlowGUIManager::TemplatePath_ItemRechargeDialogWindow));
    ASSERT_TRUE(dialog && dialog->Visibility());
    EXPECT_TRUE(LooksLike("recharge_dialog"));
    ExpectNoErrors();
}

}  // namespace
}  // namespace ColoringTests
