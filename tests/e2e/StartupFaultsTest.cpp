// Start-up against a content server that fails: the player is asked to retry, and a retry once the server
// answers again goes on to the game.
#include <gtest/gtest.h>

#include "tests/e2e/PlayThroughFixture.h"
#include "tests/e2e/Player.h"

namespace EndToEnd {
namespace {

using Fault = TestSupport::LoopbackHttpServer::Fault;

class StartupFaultsTest : public PlayThroughFixture {};

TEST_F(StartupFaultsTest, AFailingContentServerAsksToRetryAndTheRetryStartsTheGame) {
    struct Case {
        const char* what;
        Fault fault;
        int status;
        const char* says;  ///< a part of the dialog's message
    };
    const Case cases[] = {
        {"503 answer", Fault::Status, 503, "(503)"},
        {"stalled answer", Fault::Stall, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove_all(DataDir());
        server.SetFault("/Brimlow/Live/AOS_GPS/PatchInfo.json", c.fault, c.status);
        // A short stall time-out keeps the wait for the stalled answer brief.
        auto game = Launch({"httpStallTimeoutSeconds=2"});
        Player player(*game);
        ASSERT_TRUE(player.WaitFor("ConfirmDialogWindow/Panel/ConfirmButton", 60.0)) << game->Describe();
        game->Frames(30);
        auto message = game->FindNamed("ConfirmDialogWindow/Panel/Message");
        ASSERT_TRUE(message);
        EXPECT_NE(message->text.find(c.says), std::string::npos) << message->text;
        // Nothing goes on behind the dialog.
        game->Frames(120);
        EXPECT_TRUE(player.Shows("StartupWindow/ProgressBar"));
        EXPECT_FALSE(player.Shows("DioramaPlayMainView/NamePanel"));

        server.ClearFaults();
        ASSERT_TRUE(player.TapNamed("ConfirmDialogWindow/Panel/ConfirmButton"));
        ASSERT_TRUE(player.WaitFor("DioramaPlayMainView/NamePanel/Name", 60.0)) << game->Describe();
        EXPECT_FALSE(player.Shows("ConfirmDialogWindow/Panel/ConfirmButton"));
    }
}

}  // namespace
}  // namespace EndToEnd
