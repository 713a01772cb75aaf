// Figures of the whole game, printed for the record: the cold start and each screen change behind the cover
// as ratios to the cover's own fades, the frame time per screen on the software renderer with the largest
// sample diorama and model, and the resident memory after the flow. Nothing timed is asserted; the one check
// is that ten colouring visits in a row leave the memory flat.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "tests/e2e/PlayThroughFixture.h"
#include "tests/e2e/Player.h"

namespace EndToEnd {
namespace {

/// The loading cover's fade in and fade out (its window's enter and exit animations).
constexpr double CoverFadeSeconds = 0.25;
/// The diorama play screen waits that long for the screen to settle before the cover lifts.
constexpr double DioramaSettleSeconds = 0.33;
/// The launch state keeps its splash that long after it exits, before the first screen's cover lifts.
constexpr double SplashSeconds = 2.0;
constexpr int Visits = 10;
/// How far the memory may move between the fifth and the tenth visit: the allocator's slack, not a leak.
constexpr double GrowthToleranceMegabytes = 8.0;

double ResidentMegabytes() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return double(resident) * double(::sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

void Figure(const std::string& line) {
    std::printf("figure: %s\n", line.c_str());
    std::fflush(stdout);
}

std::string Fixed(double value, int decimals = 2) {
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

class FiguresTest : public PlayThroughFixture {
protected:
    static bool CoverShown(const GameDriver& game) {
        return game.Find([](const Seen& s) { return s.path.find("/LoadingWindow") != std::string::npos; })
            .has_value();
    }

    /// Runs `action`, then frames until `arrived` shows with the cover gone; prints the game time it took
    /// (frames at the fixed step), its ratio to the waits the change imposes, and the wall time.
    static bool Change(GameDriver& game, const std::string& what, double imposedSeconds,
                       const std::function<void()>& action, const std::string& arrived) {
        Player player(game);
        const long frames = game.FrameCount();
        const auto wall = std::chrono::steady_clock::now();
        action();
        // The cover may come up a frame after the tap: wait for it to have been and gone.
        const bool done = game.RunUntil([&] { return player.Shows(arrived) && !CoverShown(game); }, 60.0);
        const double gameSeconds = double(game.FrameCount() - frames) * GameDriver::FrameStep;
        const double wallSeconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - wall).count();
        Figure(what + ": " + Fixed(gameSeconds) + " s game time, " + Fixed(gameSeconds / imposedSeconds) +
               "x its waits of " + Fixed(imposedSeconds) + " s; " + Fixed(wallSeconds) + " s wall time");
        return done;
    }

    /// The mean wall time of a frame of the screen shown now, over a second of frames.
    static void FrameTime(GameDriver& game, const std::string& screen) {
        constexpr int Frames = 60;
        const auto wall = std::chrono::steady_clock::now();
        game.Frames(Frames);
        const double ms =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - wall).count() /
            Frames;
        Figure("frame time, " + screen + ": " + Fixed(ms) + " ms");
    }

    static bool TapSprite(GameDriver& game, const std::string& sprite) {
        if (!game.RunUntil([&] { return game.FindSprite(sprite).has_value(); }, 30.0))
            return false;
        game.Tap(game.FindSprite(sprite)->Centre());
        return true;
    }
};

TEST_F(FiguresTest, TheFlowsFiguresAndTheMemoryStaysFlatOverTenColouringVisits) {
    const auto wall = std::chrono::steady_clock::now();
    auto game = Launch();
    Player player(*game);
    // The first screen that takes a tap: the tutorial diorama with its finger and the cover gone.
    ASSERT_TRUE(game->RunUntil(
        [&] { return player.Shows("TutorialTouchEffect2(Clone)/Finger") && !CoverShown(*game); }, 60.0))
        << game->Describe();
    const double coldGame = double(game->FrameCount()) * GameDriver::FrameStep;
    Figure("cold start to the first interactive screen: " + Fixed(coldGame) + " s game time, " +
           Fixed(coldGame / (SplashSeconds + CoverFadeSeconds)) + "x its waits of " +
           Fixed(SplashSeconds + CoverFadeSeconds) + " s (splash and cover); " +
           Fixed(std::chrono::duration<double>(std::chrono::steady_clock::now() - wall).count()) +
           " s wall time");
    FrameTime(*game, "tutorial diorama (the largest sample diorama)");
    ASSERT_TRUE(player.PlayTutorialToLobby()) << game->Describe();
    game->Frames(120);
    FrameTime(*game, "lobby");

    // A download, and the screen changes behind the cover.
    ASSERT_TRUE(TapSprite(*game, "diorama_100034_notcolored"));
    ASSERT_TRUE(player.WaitAndTap("DownloadBtn")) << game->Describe();
    ASSERT_TRUE(player.WaitFor("DioramaDownloadWindow/Panel/PlayBtn")) << game->Describe();
    game->Frames(30);
    FrameTime(*game, "download window");
    const double toDiorama = 2 * CoverFadeSeconds + DioramaSettleSeconds;
    ASSERT_TRUE(Change(
        *game, "lobby to diorama (download window)", toDiorama,
        [&] { player.TapNamed("DioramaDownloadWindow/Panel/PlayBtn"); }, "DioramaPlayMainView/BackButton"));
    game->Frames(60);
    ASSERT_TRUE(Change(
        *game, "diorama to lobby", 2 * CoverFadeSeconds,
        [&] { player.TapNamed("DioramaPlayMainView/BackButton"); }, "LobbyWindow/ThemeView/Header"));
    game->Frames(60);
    ASSERT_TRUE(Change(
        *game, "lobby to diorama", toDiorama, [&] { TapSprite(*game, "diorama_100033_notcolored"); },
        "DioramaPlayMainView/BackButton"));
    game->Frames(60);

    // Ten visits in a row to the colouring of the largest sample model.
    std::vector<double> resident;
    for (int visit = 1; visit <= Visits; ++visit) {
        SCOPED_TRACE("visit " + std::to_string(visit));
        const std::string suffix = visit == 1 ? "" : " (visit " + std::to_string(visit) + ")";
        ASSERT_TRUE(Change(
            *game, "diorama to colouring" + suffix, 2 * CoverFadeSeconds,
            [&] { TapSprite(*game, "Tmb_Oak_NC"); }, "ColoringPlayView/PaletteBar"))
            << game->Describe();
        if (visit == 1) {
            ASSERT_TRUE(Player::Model());
            FrameTime(*game, "colouring Oak (" + std::to_string(Player::UncolouredCount()) +
                                 " voxels, the largest sample model)");
        }
        game->Frames(30);
        ASSERT_TRUE(Change(
            *game, "colouring to diorama" + suffix, toDiorama,
            [&] { player.TapNamed("ColoringPlayView/BackButton"); }, "DioramaPlayMainView/BackButton"));
        game->Frames(30);
        resident.push_back(ResidentMegabytes());
        Figure("resident memory after colouring visit " + std::to_string(visit) + ": " +
               Fixed(resident.back(), 1) + " MB");
    }
    game->Frames(60);
    Figure("resident memory after the whole flow: " + Fixed(ResidentMegabytes(), 1) + " MB");
    EXPECT_LE(resident[Visits - 1] - resident[4], GrowthToleranceMegabytes)
        << "the memory grows from colouring visit to visit";
}

}  // namespace
}  // namespace EndToEnd
