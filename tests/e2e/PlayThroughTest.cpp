// The whole game as a player meets it on a fresh machine: start-up, the tutorial diorama, its object coloured
// with the palette and each item, the object coming to life, the lobby; and a second start that remembers it.
#include <gtest/gtest.h>

#include "tests/e2e/PlayThroughFixture.h"
#include "tests/e2e/Player.h"

namespace EndToEnd {
namespace {

class PlayThroughTest : public PlayThroughFixture {
protected:
    /// The lobby cell of the tutorial diorama shows its count of finished objects.
    static std::optional<Seen> TutorialDioramaCount(const GameDriver& game) {
        // The first cell of the first row; the count's finished part is coloured.
        return game.Find([](const Seen& s) {
            return s.path.find("/LobbyWindow/ThemeView/DioramaList/") != std::string::npos &&
                   s.path.ends_with("/Cell0/ContentContainer/ObjectCountText") && s.rect.y > 480.0f;
        });
    }
};

TEST_F(PlayThroughTest, TheFirstRunPlaysTheTutorialToTheLobbyAndTheNextRunRemembersIt) {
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
}

}  // namespace
}  // namespace EndToEnd
