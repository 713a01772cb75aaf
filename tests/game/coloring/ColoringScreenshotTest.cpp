#include <gtest/gtest.h>

#include <memory>

#include "game/coloring/ColoringPlayViewModel.h"
#include "tests/game/coloring/ColoringScreenFixture.h"
#include "tests/game/coloring/ColoringScreenshots.h"

namespace ColoringTests {
namespace {

/// The colouring screen drawn by the desktop front end offscreen, on a sample model, with the built font.
class ColoringScreenshotTest : public ColoringScreenTest {
protected:
    std::shared_ptr<Content::GameData::ColoringObjectGameData> Duck() {
        auto model = ColoringScreenshots::Duck();
        // One healing message, so the picture is always the same.
        return model ? AddObject(*model, "Duck", ObjectId, 4, 4) : nullptr;
    }

    ::testing::AssertionResult LooksLike(const char* name) const { return screenshots.LooksLike(name); }

    ColoringScreenshots screenshots{Resources()};
};

TEST_F(ColoringScreenshotTest, PlayViewShowsTheNumbersOfTheSelectedColourAtTheReadingZoom) {
    auto duck = Duck();
    ASSERT_TRUE(duck);
    ASSERT_TRUE(EnterFromDiorama(duck));
    ASSERT_TRUE(viewModel->ColoringPlayViewModel()->SelectPallete(1));
    Tick(45);  // the first colour zooms to where the numbers read
    EXPECT_TRUE(LooksLike("play_view"));
    const auto errors = UnexpectedErrors();
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(ColoringScreenshotTest, CompletionViewCelebratesTheFinishedObject) {
    auto duck = Duck();
    ASSERT_TRUE(duck);
    ASSERT_TRUE(EnterFromDiorama(duck));
    Voxels()->AutoColoring(true, false, 0);
    viewModel->StartColoringCompleteModeCommand().Execute(true);
    Tick(200);  // past the healing message and the share button
    EXPECT_TRUE(LooksLike("completion_view"));
    const auto errors = UnexpectedErrors();
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(ColoringScreenshotTest, FinishedObjectViewShowsTheObjectWithBackAndRecolour) {
    auto duck = Duck();
    ASSERT_TRUE(duck);
    duck->CompleteProgress().SetValue(100);
    ASSERT_TRUE(EnterFromDiorama(duck));
    Tick(20);
    EXPECT_TRUE(LooksLike("finished_object_view"));
    const auto errors = UnexpectedErrors();
    EXPECT_TRUE(errors.empty()) << errors.front();
}

}  // namespace
}  // namespace ColoringTests
