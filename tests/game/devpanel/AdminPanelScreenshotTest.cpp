#include <gtest/gtest.h>

#include <string>
#include <typeindex>

#include "game/devpanel/AdminMode.h"
#include "game/devpanel/AdminSettingsView.h"
#include "game/devpanel/AdminWindow.h"
#include "game/lobby/LobbyGameState.h"
#include "game/lobby/LobbyWindow.h"
#include "game/ui/LocalizationResourceManager.h"
#include "platform/widgets/Button.h"
#include "tests/game/lobby/LobbyScreenFixture.h"

namespace DevPanelTests {
namespace {

/// A developer build's lobby with the sample themes' dioramas, the lobby state active, drawn by the desktop
/// front end offscreen, with the developer panel placed over it.
class AdminPanelScreenshotTest : public LobbyTests::LobbyScreenTest {
protected:
    AdminPanelScreenshotTest()
        : LobbyScreenTest(TestSupport::SourceDir() / "tests/game/devpanel/references") {
        AddTheme(1, "Theme_Forest");
        AddDiorama(100033, 1, 1);
        AddDiorama(100034, 1, 2);
        AddObjects(100033, 3);
        AddObjects(100034, 4);
        NewGame();
        CompleteObjects(100033, 1);
        LocalizationResourceManager::Instance()->UseLocalizationCSV(
            "Key\tType\tDesc\tEnglish [en]\n"
            "Diorama_100033_Name\tText\t\tForest Clearing\n");
    }
};

// The open button at the left edge; opened, the frame-rate overlay beside it; then the settings view with
// the lobby's panel.
TEST_F(AdminPanelScreenshotTest, ThePanelOverTheLobbyShowsItsOverlayAndTheLobbyPanel) {
    ASSERT_TRUE(OpenLobby());
    // The machine without the launch's splash: an idle test-play start-up, then the lobby.
    client->StartGameStateForTestPlay_DioramaPlay(nullptr);
    client->StateMachine()->SetNextState<Content::GameState::LobbyGameState>(true, true);
    Tick(3);
    ASSERT_EQ(client->StateMachine()->GetActiveStateType(),
              std::type_index(typeid(Content::GameState::LobbyGameState)));
    thumbnails->DeliverAll(MakeSprite(Engine::Color32(120, 180, 90, 255)));
    Engine::Ref<Admin::AdminMode> mode(Admin::AdminMode::PlaceInScene());
    ASSERT_TRUE(mode);
    Tick(15);
    EXPECT_TRUE(Matches("AdminModeOverLobby"));

    mode->openAdminWindowButton->Press();
    Tick(70);
    EXPECT_TRUE(Matches("AdminOverlayOverLobby"));

    mode->AdminWindow()->OpenAdminSettingsViewButton->Press();
    Tick(2);
    EXPECT_TRUE(mode->AdminWindow()->AdminSettingsView->LobbyPanel->ActiveSelf());
    EXPECT_TRUE(Matches("AdminSettingsOverLobby"));
    // The one error line is the idle start-up's, which has no start-up screen to open.
    for (const Base::LogLine& line : log.Lines()) {
        if (line.level == Base::LogLevel::Error)
            EXPECT_NE(line.text.find("Can't open the start-up window"), std::string::npos) << line.text;
    }
}

}  // namespace
}  // namespace DevPanelTests
