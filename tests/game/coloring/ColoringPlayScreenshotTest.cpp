#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "app/Desktop.h"
#include "game/ui/SelectDialogWindow.h"
#include "game/ui/TutorialToolTipBombWindow.h"
#include "game/ui/TutorialToolTipColoringWindow.h"
#include "platform/base/Files.h"
#include "platform/render/Image.h"
#include "tests/game/coloring/ColoringPlayFixture.h"
#include "tests/platform/render/RenderFixture.h"
#include "tools/contentpack/VoxFile.h"

namespace ColoringTests {
namespace {

using Content::BrimlowGUIManager;

constexpr int Width = 360;
constexpr int Height = 640;

/// The colouring play drawn by the desktop front end offscreen, on the duck sample model, with the built font.
class ColoringPlayScreenshotTest : public ColoringPlayTest {
protected:
    ColoringPlayScreenshotTest() {
        setenv("LIBGL_ALWAYS_SOFTWARE", "1", 0);
        setenv("LP_NUM_THREADS", "2", 0);
        std::filesystem::copy(
            TestSupport::BuildDir() / "app" / "resources" / "Fonts", Resources() / "Fonts",
            std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
        App::Options options;
        options.offscreen = true;
        options.width = Width;
        options.height = Height;
        desktop = std::make_unique<App::Desktop>(options);
        EXPECT_TRUE(desktop->Open());
        Item(BombId)->ItemStackCount().SetValue(12);
        Item(HintId)->ItemStackCount().SetValue(3);
        Item(MagicId)->ItemStackCount().SetValue(150);
    }
    ~ColoringPlayScreenshotTest() override { desktop.reset(); }

    bool EnterDuck() {
        std::string error;
        auto bytes = Base::Files::ReadAll(TestSupport::SourceDir() / "content/models/Duck.vox", &error);
        EXPECT_TRUE(bytes) << error;
        auto model = bytes ? ContentPack::VoxFile::Read(*bytes, error) : std::nullopt;
        EXPECT_TRUE(model) << error;
        auto duck = model ? AddObject(*model, "Duck", ObjectId, 4, 4) : nullptr;
        return duck && EnterFromDiorama(duck);
    }

    ::testing::AssertionResult LooksLike(const char* name) {
        Render::Image picture = Render::Image::ReadFramebuffer(0, 0, Width, Height);
        return RenderTests::MatchesReferenceIn(TestSupport::SourceDir() / "tests/game/coloring/references",
                                               picture, name);
    }
    void ExpectNoErrors() {
        const auto errors = UnexpectedErrors();
        EXPECT_TRUE(errors.empty()) << errors.front();
    }

    std::unique_ptr<App::Desktop> desktop;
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
