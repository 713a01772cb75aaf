#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <typeindex>

#include "app/Desktop.h"
#include "game/devpanel/AdminMode.h"
#include "game/devpanel/AdminSettingsView.h"
#include "game/devpanel/AdminWindow.h"
#include "game/lobby/LobbyGameState.h"
#include "game/lobby/LobbyWindow.h"
#include "game/ui/LocalizationResourceManager.h"
#include "platform/engine/Camera.h"
#include "platform/render/Image.h"
#include "platform/widgets/Button.h"
#include "tests/game/lobby/LobbyFixture.h"
#include "tests/platform/render/RenderFixture.h"

namespace DevPanelTests {
namespace {

constexpr int Width = 360;
constexpr int Height = 640;

/// A developer build's lobby with the sample themes' dioramas, the lobby state active, drawn by the desktop
/// front end offscreen, with the developer panel placed over it.
class AdminPanelScreenshotTest : public LobbyTests::LobbyTest {
protected:
    AdminPanelScreenshotTest() : LobbyTest(ResourceSet::Built) {
        setenv("LIBGL_ALWAYS_SOFTWARE", "1", 0);
        setenv("LP_NUM_THREADS", "2", 0);
        auto* camera = Engine::GameObject::Create("Main Camera")->AddComponent<Engine::Camera>();
        camera->SetBackgroundColor(Engine::Color(0.55f, 0.78f, 0.93f, 1.0f));
        App::Options options;
        options.offscreen = true;
        options.width = Width;
        options.height = Height;
        desktop = std::make_unique<App::Desktop>(options);
        EXPECT_TRUE(desktop->Open());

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
    ~AdminPanelScreenshotTest() override { desktop.reset(); }

    ::testing::AssertionResult Matches(const std::string& name) {
        Render::Image picture = Render::Image::ReadFramebuffer(0, 0, Width, Height);
        return RenderTests::MatchesReferenceIn(TestSupport::SourceDir() / "tests/game/devpanel/references",
                                               picture, name);
    }

    std::unique_ptr<App::Desktop> desktop;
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
