#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "app/Desktop.h"
#include "game/coloring/ColoringPlayViewModel.h"
#include "platform/base/Files.h"
#include "platform/render/Image.h"
#include "tests/game/coloring/ColoringScreenFixture.h"
#include "tests/platform/render/RenderFixture.h"
#include "tools/contentpack/VoxFile.h"

namespace ColoringTests {
namespace {

constexpr int Width = 360;
constexpr int Height = 640;

/// The colouring screen drawn by the desktop front end offscreen, on a sample model, with the built font.
class ColoringScreenshotTest : public ColoringScreenTest {
protected:
    ColoringScreenshotTest() {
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
    }
    ~ColoringScreenshotTest() override { desktop.reset(); }

    std::shared_ptr<Content::GameData::ColoringObjectGameData> Duck() {
        std::string error;
        auto bytes = Base::Files::ReadAll(TestSupport::SourceDir() / "content/models/Duck.vox", &error);
        EXPECT_TRUE(bytes) << error;
        auto model = bytes ? ContentPack::VoxFile::Read(*bytes, error) : std::nullopt;
        EXPECT_TRUE(model) << error;
        // One healing message, so the picture is always the same.
        return model ? AddObject(*model, "Duck", ObjectId, 4, 4) : nullptr;
    }

    ::testing::AssertionResult LooksLike(const char* name) {
        Render::Image picture = Render::Image::ReadFramebuffer(0, 0, Width, Height);
        return RenderTests::MatchesReferenceIn(TestSupport::SourceDir() / "tests/game/coloring/references",
                                               picture, name);
    }

    std::unique_ptr<App::Desktop> desktop;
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
