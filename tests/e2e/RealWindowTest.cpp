// The game in a real window: start-up under an X server of the test's own through SDL's X11 driver, drawing
// what the offscreen run draws.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/render/Image.h"
#include "tests/e2e/ChildGame.h"
#include "tests/e2e/PlayThroughFixture.h"
#include "tests/e2e/Player.h"
#include "tests/e2e/VirtualDisplay.h"
#include "tests/support/TempDir.h"

namespace EndToEnd {
namespace {

constexpr const char* ShotVariable = "BRIMLOW_E2E_WINDOW_SHOT";
constexpr const char* ChildTest = "RealWindowTest.DISABLED_ChildStartsInAWindow";

class RealWindowTest : public PlayThroughFixture {
protected:
    /// Start-up to the tutorial diorama, settled, and a picture of it.
    static bool StartAndTakePicture(GameDriver& game, const std::filesystem::path& picture) {
        Player player(game);
        if (!player.WaitFor("DioramaPlayMainView/NamePanel/Name", 60.0))
            return false;
        game.Frames(200);
        return game.Screenshot(picture);
    }

    /// How many pixels differ by more than `tolerance` in a channel, as a share of all; 1 for pictures of
    /// other sizes.
    static double DifferingShare(const Render::Image& a, const Render::Image& b, int tolerance = 24) {
        if (a.Width() != b.Width() || a.Height() != b.Height() || a.Empty())
            return 1.0;
        long differing = 0;
        for (std::size_t i = 0; i < a.Pixels().size(); i += 4) {
            for (std::size_t c = 0; c < 3; ++c) {
                if (std::abs(int(a.Pixels()[i + c]) - int(b.Pixels()[i + c])) > tolerance) {
                    ++differing;
                    break;
                }
            }
        }
        return double(differing) / double(a.Width() * a.Height());
    }
};

// Run only as the child of the window test, on the display its environment names.
TEST_F(RealWindowTest, DISABLED_ChildStartsInAWindow) {
    const char* shot = std::getenv(ShotVariable);
    ASSERT_TRUE(shot) << "the window test starts this one with " << ShotVariable << " set";
    auto game = Launch({}, false);
    ASSERT_TRUE(game->IsRunning());
    ChildGame::Tell(std::string("driver ") +
                    (SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "none"));
    ASSERT_TRUE(StartAndTakePicture(*game, shot));
    ChildGame::Tell("shot");
}

TEST_F(RealWindowTest, StartsInAnX11WindowAndDrawsWhatTheOffscreenRunDraws) {
    VirtualDisplay display(1280, 1024);
    if (!display.IsRunning())
        GTEST_SKIP() << "no X server for the window run: " << display.Failure();

    const std::filesystem::path windowShot = dataDir.Path() / "window.png";
    std::string driver;
    bool shot = false;
    {
        // In a sanitizer build the leak check must not count what the desktop bus library keeps.
        const std::string leaks = "LSAN_OPTIONS=suppressions=" +
                                  (TestSupport::SourceDir() / "tests/e2e/window-leaks.supp").string();
        ChildGame child(ChildTest, {"DISPLAY=" + display.Name(), "SDL_VIDEODRIVER=x11",
                                    std::string(ShotVariable) + "=" + windowShot.string(), leaks});
        ASSERT_TRUE(child.IsStarted());
        while (auto line = child.NextLine(std::chrono::seconds(120))) {
            if (line->starts_with("driver "))
                driver = line->substr(7);
            shot = shot || *line == "shot";
        }
        EXPECT_EQ(child.Wait(), 0);
    }
    EXPECT_EQ(driver, "x11");
    ASSERT_TRUE(shot) << "the game in the window did not reach the diorama";

    const std::filesystem::path offscreenShot = dataDir.Path() / "offscreen.png";
    {
        auto game = Launch();
        ASSERT_TRUE(StartAndTakePicture(*game, offscreenShot)) << game->Describe();
    }
    std::string error;
    auto window = Render::Image::ReadPng(windowShot, error);
    ASSERT_TRUE(window) << error;
    auto offscreen = Render::Image::ReadPng(offscreenShot, error);
    ASSERT_TRUE(offscreen) << error;
    EXPECT_EQ(window->Width(), 540);
    EXPECT_EQ(window->Height(), 960);
    EXPECT_LT(DifferingShare(*window, *offscreen), 0.02);
}

}  // namespace
}  // namespace EndToEnd
