// The game killed with SIGKILL around its saves (pause, back, completion): the next start finds the state
// before the save or the state after it, never a damaged save or progress file.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <random>
#include <set>
#include <thread>

#include "platform/storage/SaveFacility.h"
#include "tests/e2e/ChildGame.h"
#include "tests/e2e/PlayThroughFixture.h"
#include "tests/e2e/Player.h"

namespace EndToEnd {
namespace {

constexpr const char* ChildDirVariable = "BRIMLOW_E2E_KILL_DIR";
/// How many killed runs (a handful unless asked for more) and the seed of their moments (printed on failure).
constexpr const char* RunsVariable = "BRIMLOW_E2E_KILL_RUNS";
constexpr const char* SeedVariable = "BRIMLOW_E2E_KILL_SEED";
constexpr const char* ChildTest = "SaveKillTest.DISABLED_ChildColoursTheTutorialObjectThroughItsSavePoints";

int EnvironmentNumber(const char* name, int fallback) {
    const char* value = std::getenv(name);
    return value && *value ? std::atoi(value) : fallback;
}

class SaveKillTest : public PlayThroughFixture {
protected:
    /// From the start of a game that has not finished its tutorial, into the tutorial object's colouring.
    static bool OpenTutorialObject(GameDriver& game, Player& player) {
        if (!player.WaitFor("TutorialTouchEffect2(Clone)/Finger"))
            return false;
        // The cover lifts and the splash goes before a tap reaches the diorama.
        game.Frames(200);
        const auto finger = game.FindNamed("TutorialTouchEffect2(Clone)/Finger");
        const auto cell = game.Find([&](const Seen& s) {
            return finger && s.path.ends_with("/ObjectCell(Clone)") && s.rect.Contains(finger->Centre());
        });
        if (!cell)
            return false;
        game.Tap(cell->Centre());
        return player.WaitFor("ColoringPlayView/PaletteBar") && Player::Model();
    }

    static int Coloured() { return static_cast<int>(Player::ColouredVoxels().size()); }
};

// Run only as the child of the kill test: it colours the tutorial object and saves at each save point,
// telling before each save the state it saves.
TEST_F(SaveKillTest, DISABLED_ChildColoursTheTutorialObjectThroughItsSavePoints) {
    const char* dir = std::getenv(ChildDirVariable);
    ASSERT_TRUE(dir) << "the kill test starts this one with " << ChildDirVariable << " set";
    playerDir = dir;
    auto game = Launch();
    Player player(*game);
    ASSERT_TRUE(OpenTutorialObject(*game, player));
    ASSERT_TRUE(player.FinishTooltip());
    const int total = Player::UncolouredCount();
    ChildGame::Tell("total " + std::to_string(total));

    // Pauses.
    for (int round = 0; round < 3; ++round) {
        player.ColourWithPalette(total / 6);
        const int coloured = Coloured();
        ChildGame::Tell("saving " + std::to_string(coloured));
        game->Background();
        ChildGame::Tell("saved " + std::to_string(coloured));
        game->Foreground();
        game->Frames(5);
    }
    // Back to the diorama and into the object again.
    player.ColourWithPalette(total / 6);
    const int coloured = Coloured();
    ChildGame::Tell("saving " + std::to_string(coloured));
    ASSERT_TRUE(player.TapNamed("ColoringPlayView/BackButton"));
    ASSERT_TRUE(player.WaitFor("DioramaPlayMainView/NamePanel/Name"));
    ChildGame::Tell("saved " + std::to_string(coloured));
    ASSERT_TRUE(OpenTutorialObject(*game, player));
    game->Frames(30);
    player.FinishTooltip();
    // Completion.
    ChildGame::Tell("saving " + std::to_string(total));
    if (!player.ColourWithPalette()) {
        ASSERT_TRUE(player.UseItem("BombItem"));
        auto at = player.PointNearestUncoloured();
        ASSERT_TRUE(at);
        game->Tap(*at);
        game->Frames(30);
        ASSERT_TRUE(player.ColourWithPalette());
    }
    ASSERT_TRUE(player.WaitFor("ColoringCompleteView/Title/Label"));
    ChildGame::Tell("saved " + std::to_string(total));
    game->Frames(30);
    ChildGame::Tell("done");
}

TEST_F(SaveKillTest, AKillAroundASaveLeavesTheStateBeforeOrAfterIt) {
    const int runs = EnvironmentNumber(RunsVariable, 4);
    const unsigned seed = static_cast<unsigned>(EnvironmentNumber(SeedVariable, std::random_device{}()));
    std::mt19937 random(seed);
    constexpr int SavePoints = 5;  // three pauses, the way back, the completion
    for (int run = 0; run < runs; ++run) {
        const int target = std::uniform_int_distribution<int>(0, SavePoints - 1)(random);
        const auto delay = std::chrono::microseconds(std::uniform_int_distribution<int>(0, 40000)(random));
        SCOPED_TRACE("run " + std::to_string(run) + " of seed " + std::to_string(seed) + ": kill " +
                     std::to_string(delay.count()) + "us after save point " + std::to_string(target));
        const std::filesystem::path dir = dataDir.Path() / ("run" + std::to_string(run));

        // The states the child said it saves (none yet: nothing coloured), and the last it saved whole.
        std::set<int> states = {0};
        int lastSaved = 0, total = -1, savePoint = 0;
        bool killed = false;
        {
            ChildGame child(ChildTest, {std::string(ChildDirVariable) + "=" + dir.string()});
            ASSERT_TRUE(child.IsStarted());
            // Returns whether the line announced a save.
            auto note = [&](const std::string& line) {
                const auto space = line.find(' ');
                const std::string what = line.substr(0, space);
                const int value = space == std::string::npos ? 0 : std::atoi(line.c_str() + space + 1);
                if (what == "total")
                    total = value;
                else if (what == "saved")
                    lastSaved = value;
                else if (what == "saving")
                    states.insert(value);
                return what == "saving";
            };
            while (auto line = child.NextLine(std::chrono::seconds(120))) {
                if (note(*line) && savePoint++ == target) {
                    std::this_thread::sleep_for(delay);
                    child.Kill();
                    killed = true;
                    break;
                }
            }
            // The child may have gone past further save points before the kill landed: what it told
            // until then is still in the pipe.
            if (killed) {
                while (auto line = child.NextLine(std::chrono::seconds(1)))
                    note(*line);
            }
            ASSERT_TRUE(killed) << "the child ended before its save point " << target << " (exit status "
                                << child.Wait() << ")";
        }

        // The files left are whole.
        for (const char* name : {"save.dat", "prefs.dat"}) {
            const Storage::SaveReadResult read = Storage::SaveFacility(dir).ReadBytes(name);
            EXPECT_TRUE(read.state == Storage::SaveReadState::Read ||
                        read.state == Storage::SaveReadState::Missing)
                << name << ": " << read.message;
        }
        for (const auto& entry : std::filesystem::directory_iterator(dir))
            EXPECT_EQ(entry.path().filename().string().find("damaged"), std::string::npos) << entry.path();

        // The next start shows one of the states the child saved, at least the last one saved whole.
        playerDir = dir;
        log.Clear();
        auto game = Launch();
        Player player(*game);
        ASSERT_TRUE(game->RunUntil([&] {
            return player.Shows("TutorialTouchEffect2(Clone)/Finger") ||
                   player.Shows("CompleteNoticeButton(Clone)");
        })) << game->Describe();
        int restored = total;
        if (!player.Shows("CompleteNoticeButton(Clone)")) {
            ASSERT_TRUE(OpenTutorialObject(*game, player)) << game->Describe();
            game->Frames(30);
            restored = Coloured();
        }
        EXPECT_TRUE(states.contains(restored)) << restored << " voxels coloured";
        EXPECT_GE(restored, lastSaved);
        EXPECT_FALSE(log.Contains("Failed to deserialize"));
        EXPECT_FALSE(log.Contains("setting it aside"));
    }
}

}  // namespace
}  // namespace EndToEnd
