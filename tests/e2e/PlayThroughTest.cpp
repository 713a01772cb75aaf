// The whole game as a player meets it on a fresh machine: start-up, the tutorial diorama, its object coloured
// with the palette and each item, the object coming to life, the lobby, a diorama downloaded and an object of
// it coloured in part; and a second start that remembers both, voxel for voxel.
#include <gtest/gtest.h>

#include <set>

#include "platform/engine/GameObject.h"
#include "tests/e2e/PlayThroughFixture.h"
#include "tests/e2e/Player.h"

namespace EndToEnd {
namespace {

class PlayThroughTest : public PlayThroughFixture {
protected:
    /// Taps the first cell of the diorama's object list, once the list shows it.
    static bool TapFirstObjectCell(GameDriver& game) {
        const auto first = [&] {
            std::optional<Seen> leftmost;
            for (const Seen& s : game.Screen()) {
                if (s.path.ends_with("/ObjectCell(Clone)/Thumb") &&
                    (!leftmost || s.rect.x < leftmost->rect.x))
                    leftmost = s;
            }
            return leftmost;
        };
        if (!game.RunUntil([&] { return first().has_value(); }, 30.0))
            return false;
        game.Tap(first()->Centre());
        return true;
    }

    /// The lobby cell of the tutorial diorama shows its count of finished objects.
    static std::optional<Seen> TutorialDioramaCount(const GameDriver& game) {
        // The first cell of the first row; the count's finished part is coloured.
        return game.Find([](const Seen& s) {
            return s.path.find("/LobbyWindow/ThemeView/DioramaList/") != std::string::npos &&
                   s.path.ends_with("/Cell0/ContentContainer/ObjectCountText") && s.rect.y > 480.0f;
        });
    }
};

TEST_F(PlayThroughTest, TheFirstRunPlaysTheTutorialAndADownloadAndTheNextRunRemembersBoth) {
    std::string partlyColouredName;
    std::set<Player::GridPoint> partlyColoured;
    {
        auto game = Launch();
        ASSERT_TRUE(game->IsRunning());
        Player player(*game);

        // Start-up hands over to the tutorial diorama, whose finger points at the object to colour.
        ASSERT_TRUE(player.WaitFor("TutorialTouchEffect2(Clone)/Finger")) << game->Describe();
        ASSERT_TRUE(player.WaitFor("DioramaPlayMainView/NamePanel/Name"));
        EXPECT_TRUE(game->FindText("Picnic Meadow"));
        EXPECT_FALSE(player.Shows("DioramaPlayMainView/BackButton")) << "the tutorial hides the way back";
        // The cover lifts and the splash goes before a tap reaches the diorama.
        game->Frames(200);
        const auto finger = game->FindNamed("TutorialTouchEffect2(Clone)/Finger");
        const auto cell = game->Find([&](const Seen& s) {
            return s.path.ends_with("/ObjectCell(Clone)") && s.rect.Contains(finger->Centre());
        });
        ASSERT_TRUE(cell) << game->Describe();
        game->Tap(cell->Centre());

        // The colouring screen opens with its tooltip; then the palette, the hint, the magic fill and the
        // bomb colour the whole object.
        ASSERT_TRUE(player.WaitFor("TutorialToolTipColoringWindow/Panel/NextBtn")) << game->Describe();
        ASSERT_TRUE(player.FinishTooltip()) << game->Describe();
        ASSERT_TRUE(Player::Model());
        const int voxels = Player::UncolouredCount();
        ASSERT_GT(voxels, 0);
        ASSERT_TRUE(player.ColourWithPalette(voxels / 3));
        const int afterPalette = Player::UncolouredCount();
        EXPECT_LE(afterPalette, voxels - voxels / 3);

        ASSERT_TRUE(player.UseItem("HintItem")) << game->Describe();
        game->Frames(60);
        // The hint turned the camera to a voxel still to colour.
        EXPECT_FALSE(player.VisibleUncoloured().empty());

        ASSERT_TRUE(player.UseItem("MagicItem")) << game->Describe();
        ASSERT_TRUE(player.Shows("MagicItem/Selected"));
        auto visible = player.VisibleUncoloured();
        ASSERT_FALSE(visible.empty());
        game->Tap(*player.PointOn(*visible.front()));
        game->Frames(30);
        const int afterMagic = Player::UncolouredCount();
        EXPECT_LT(afterMagic, afterPalette);

        player.ColourWithPalette();
        const int beforeBomb = Player::UncolouredCount();
        ASSERT_TRUE(player.UseItem("BombItem")) << game->Describe();
        if (beforeBomb > 0) {
            auto at = player.PointNearestUncoloured();
            ASSERT_TRUE(at);
            game->Tap(*at);
            game->Frames(30);
            EXPECT_LT(Player::UncolouredCount(), beforeBomb);
            ASSERT_TRUE(player.ColourWithPalette()) << Player::UncolouredCount() << " voxels out of reach";
        }
        EXPECT_EQ(Player::UncolouredCount(), 0);

        // Completion, the finished object, and back to the diorama, where the object waits for its notice.
        ASSERT_TRUE(player.WaitFor("ColoringCompleteView/Title/Label")) << game->Describe();
        EXPECT_TRUE(game->FindText("Completed!"));
        ASSERT_TRUE(player.WaitAndTap("ColoringCompleteView/ShareButton")) << game->Describe();
        ASSERT_TRUE(player.WaitAndTap("ColoringShareView/BackButton")) << game->Describe();
        ASSERT_TRUE(player.WaitFor("CompleteNoticeButton(Clone)")) << game->Describe();
        game->Frames(120);
        ASSERT_TRUE(player.TapNamed("CompleteNoticeButton(Clone)"));

        // The object comes to life; that ends the tutorial and opens the way to the lobby.
        ASSERT_TRUE(player.WaitFor("DioramaPlayMainView/BackButton", 60.0)) << game->Describe();
        EXPECT_FALSE(player.Shows("CompleteNoticeButton(Clone)"));
        EXPECT_TRUE(game->FindText("1/3"));
        game->Frames(60);
        ASSERT_TRUE(player.TapNamed("DioramaPlayMainView/BackButton"));
        ASSERT_TRUE(player.WaitFor("LobbyWindow/ThemeView/Header")) << game->Describe();
        game->Frames(60);
        auto count = TutorialDioramaCount(*game);
        ASSERT_TRUE(count) << game->Describe();
        EXPECT_EQ(count->text, "<color=#7178d7ff>1</color>/3");

        // The next diorama is on the server only: its cell opens the download window.
        auto thumb = game->FindSprite("diorama_100034_notcolored");
        ASSERT_TRUE(thumb) << game->Describe();
        game->Tap(thumb->Centre());
        ASSERT_TRUE(player.WaitFor("DownloadBtn")) << game->Describe();
        game->Frames(60);
        ASSERT_TRUE(player.TapNamed("DownloadBtn"));
        ASSERT_TRUE(player.WaitFor("DioramaDownloadWindow/Panel/PlayBtn")) << game->Describe();
        EXPECT_TRUE(game->FindText("Download complete. Ready to play!"));
        game->Frames(30);
        ASSERT_TRUE(player.TapNamed("DioramaDownloadWindow/Panel/PlayBtn"));
        ASSERT_TRUE(player.WaitFor("DioramaPlayMainView/NamePanel/Name")) << game->Describe();
        game->Frames(200);
        EXPECT_TRUE(game->FindText("0/4"));
        EXPECT_TRUE(player.Shows("DioramaPlayMainView/BackButton"));

        // Part of one object coloured, then back to the diorama and the lobby.
        ASSERT_TRUE(TapFirstObjectCell(*game)) << game->Describe();
        ASSERT_TRUE(player.WaitFor("ColoringPlayView/PaletteBar")) << game->Describe();
        game->Frames(60);
        ASSERT_TRUE(Player::Model());
        const int objectVoxels = Player::UncolouredCount();
        constexpr int SomeVoxels = 60;
        ASSERT_GT(objectVoxels, SomeVoxels);
        ASSERT_TRUE(player.ColourWithPalette(SomeVoxels));
        partlyColouredName = Player::Model()->GetGameObject()->Name();
        partlyColoured = Player::ColouredVoxels();
        ASSERT_GE(partlyColoured.size(), static_cast<std::size_t>(SomeVoxels));
        ASSERT_LT(partlyColoured.size(), static_cast<std::size_t>(objectVoxels));
        game->Frames(30);
        ASSERT_TRUE(player.TapNamed("ColoringPlayView/BackButton"));
        ASSERT_TRUE(player.WaitFor("DioramaPlayMainView/BackButton")) << game->Describe();
        game->Frames(60);
        ASSERT_TRUE(player.TapNamed("DioramaPlayMainView/BackButton"));
        ASSERT_TRUE(player.WaitFor("LobbyWindow/ThemeView/Header")) << game->Describe();
        game->Frames(30);
    }

    // The next start goes straight to the lobby, which still counts the finished object.
    auto game = Launch();
    Player player(*game);
    ASSERT_TRUE(player.WaitFor("LobbyWindow/ThemeView/Header")) << game->Describe();
    EXPECT_FALSE(player.Shows("DioramaPlayMainView/NamePanel"));
    game->Frames(60);
    auto count = TutorialDioramaCount(*game);
    ASSERT_TRUE(count) << game->Describe();
    EXPECT_EQ(count->text, "<color=#7178d7ff>1</color>/3");

    // The downloaded diorama opens at once, and the object shows the voxels coloured last time.
    // The cover over the lobby lifts before a tap reaches it.
    game->Frames(120);
    auto thumb = game->FindSprite("diorama_100034_notcolored");
    ASSERT_TRUE(thumb) << game->Describe();
    game->Tap(thumb->Centre());
    ASSERT_TRUE(player.WaitFor("DioramaPlayMainView/NamePanel/Name")) << game->Describe();
    EXPECT_FALSE(player.Shows("DownloadBtn"));
    game->Frames(200);
    ASSERT_TRUE(TapFirstObjectCell(*game)) << game->Describe();
    ASSERT_TRUE(player.WaitFor("ColoringPlayView/PaletteBar")) << game->Describe();
    game->Frames(60);
    ASSERT_TRUE(Player::Model());
    EXPECT_EQ(Player::Model()->GetGameObject()->Name(), partlyColouredName);
    EXPECT_EQ(Player::ColouredVoxels(), partlyColoured);
}

}  // namespace
}  // namespace EndToEnd
