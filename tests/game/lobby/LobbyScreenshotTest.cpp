/*
 * Draws the lobby's theme tab, settings tab and download window offscreen and compares each with a
 * stored picture. The constructor fills the tables, starts a game from them and sets the progress;
 * each test then opens the lobby, answers the thumbnail requests where it needs them, and ticks
 * before comparing. Most inputs to a picture are fixed here, so a change to the sample data can
 * require new references.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "game/data/DioramaGameData.h"
#include "game/lobby/DioramaDownloadViewModel.h"
#include "game/lobby/DioramaDownloadWindow.h"
#include "game/lobby/LobbyWindow.h"
#include "game/lobby/OnOffTabButtonView.h"
#include "game/ui/LocStrings.h"
#include "game/ui/LocalizationResourceManager.h"
#include "platform/engine/Texture2D.h"
#include "platform/storage/IntPreferences.h"
#include "platform/widgets/Button.h"
#include "tests/game/lobby/LobbyScreenFixture.h"

namespace {

/// A little diorama picture: sky, a hill and a house, in the colours given.
LobbyTests::SpriteHandle Thumbnail(Engine::Color32 sky, Engine::Color32 hill, Engine::Color32 roof) {
    constexpr int Size = 256;
    auto texture = std::make_shared<Engine::Texture2D>(Size, Size);
    for (int y = 0; y < Size; ++y) {
        for (int x = 0; x < Size; ++x) {
            // The sky fades towards white going down, by at most 60 percent of the way. In row
            // 128, t is 0.5, so a red of 110 becomes 110 + 145 * 0.3 = 153 after truncation.
            const float t = static_cast<float>(y) / Size;  // 0 at the top row
            Engine::Color32 c(static_cast<std::uint8_t>(sky.r + (255 - sky.r) * t * 0.6f),
                              static_cast<std::uint8_t>(sky.g + (255 - sky.g) * t * 0.6f),
                              static_cast<std::uint8_t>(sky.b + (255 - sky.b) * t * 0.6f), 255);
            // Horizontal distance from the middle, from -0.5 at the left edge to just under 0.5 at
            // the right. It makes the hill's edge a parabola: the hill begins at row 139 in the
            // middle column and at row 179 at the left edge.
            const float dx = (x - Size * 0.5f) / Size;
            if (y > Size * 0.62f + 40.0f * dx * dx * 4.0f - 20.0f)
                c = hill;
            // Wall, roof and door are tested after the hill, and the later assignment wins, so the
            // house stands in front of it and the door in front of the wall.
            const bool wall = x > 88 && x < 168 && y > 118 && y < 170;
            // The roof widens by one pixel on each side per row: columns 120 to 136 in row 79, and
            // 81 to 175 in row 118, where it overhangs the wall's 89 to 167.
            const bool roofPart = y > 78 && y <= 118 && std::abs(x - 128) < (y - 70);
            if (wall)
                c = Engine::Color32(250, 236, 210, 255);
            if (roofPart)
                c = roof;
            if (x > 116 && x < 140 && y > 140 && y < 170)
                c = Engine::Color32(122, 74, 42, 255);
            texture->Set(x, y, c);
        }
    }
    return std::make_shared<Engine::Sprite>("thumb", texture, Engine::Rect(0, 0, Size, Size),
                                            Engine::Vector4());
}

/// The sample themes' dioramas on the build's resources, drawn by the desktop front end offscreen.
class LobbyScreenshotTest : public LobbyTests::LobbyScreenTest {
protected:
    // The rows are added before NewGame, which builds the game from the tables, and objects are
    // completed after it. The three dioramas end up at one of 3, none of 4 and all of 2 objects,
    // so one picture covers partial, empty and full progress.
    LobbyScreenshotTest() : LobbyScreenTest(TestSupport::SourceDir() / "tests/game/lobby/references") {
        AddTheme(1, "Theme_Forest");
        AddTheme(2, "Theme_Village");
        AddDiorama(100033, 1, 1);
        // Opening times are counted back from now, so this diorama has been open two days and the
        // next one sixty on whatever day the test runs.
        AddDiorama(100034, 1, 2, false, LocalText(Now().AddSeconds(-2 * 86400.0)));
        AddDiorama(100035, 2, 1, true, LocalText(Now().AddSeconds(-60 * 86400.0)));
        AddObjects(100033, 3);
        AddObjects(100034, 4);
        AddObjects(100035, 2);
        NewGame();
        CompleteObjects(100033, 1);
        CompleteObjects(100035, 2);
        LocalizationResourceManager::Instance()->UseLocalizationCSV(
            "Key\tType\tDesc\tEnglish [en]\n"
            "Diorama_100033_Name\tText\t\tForest Clearing\n");
    }

    // Chooses the colours by the id in the sprite name, so the order of the requests does not
    // matter; a name with neither id gets the third set. Clearing the callback keeps a later call
    // from answering the same request twice.
    void DeliverThumbnails() {
        for (auto& request : thumbnails->requests) {
            if (request.onLoaded && request.sprite.find("100033") != std::string::npos)
                request.onLoaded(Thumbnail({110, 180, 230, 255}, {120, 190, 90, 255}, {230, 110, 80, 255}));
            else if (request.onLoaded && request.sprite.find("100034") != std::string::npos)
                request.onLoaded(Thumbnail({240, 170, 120, 255}, {200, 170, 90, 255}, {120, 90, 170, 255}));
            else if (request.onLoaded)
                request.onLoaded(Thumbnail({90, 150, 220, 255}, {90, 160, 110, 255}, {240, 190, 70, 255}));
            request.onLoaded = nullptr;
        }
    }
};

TEST_F(LobbyScreenshotTest, TheThemeTabShowsTheSampleThemesDioramas) {
    ASSERT_TRUE(OpenLobby());
    // Only requests already queued can be answered, so the window gets two frames to make them
    // before the delivery.
    Tick(2);
    DeliverThumbnails();
    Tick(15);
    EXPECT_TRUE(Matches("ThemeTab"));
    EXPECT_EQ(log.Count(Base::LogLevel::Error), 0);
}

TEST_F(LobbyScreenshotTest, TheSettingsTabShowsItsSwitchesAndVersionLine) {
    // Stored before the lobby is opened, because the switches take their values when the tab is
    // created. One switch off puts both looks into the picture.
    ASSERT_TRUE(Storage::IntPreferences().SetInt("VibrationPaletteCompleteOn", 0));
    auto* window = OpenLobby();
    ASSERT_TRUE(window);
    window->settingsTabButton->button->Press();
    Tick(15);
    EXPECT_TRUE(Matches("SettingsTab"));
    EXPECT_EQ(log.Count(Base::LogLevel::Error), 0);
}

TEST_F(LobbyScreenshotTest, TheDownloadWindowShowsWhatIsMissingAndTheProgress) {
    // 3 * 2^20 bytes are 3 MB and 5 * 2^19 are 2.5 MB, together the 5.50MB in the progress text
    // below.
    auto bundles = BundlesOf(100033, 3 * (1 << 20), 5 * (1 << 19));
    SetManifest({bundles.scene, bundles.coloringObject});
    ASSERT_TRUE(OpenLobby());
    Tick(2);
    DeliverThumbnails();
    auto* window = gui->GetOrCreateDioramaDownloadWindow();
    ASSERT_TRUE(window);
    auto model = window->ViewModel();
    model->SetTargetDioramaContent(Service()->GetDioramaGameData(100033));
    window->Show();
    Tick(15);
    EXPECT_TRUE(Matches("DioramaDownloadWindow"));

    // What a download shows, as its run sets it.
    model->SetDownloadEnabled(false);
    model->DownloadProgressModel()->SetEnable(true);
    // 0.4 of 5.50 MB is the 2.20MB in the description. The values are set directly, without
    // running a download, so the picture does not depend on timing.
    model->DownloadProgressModel()->SetProgress(0.4f);
    model->SetDownloadDescription(LocStrings::DioramaDownload_Desc_Downloading.ToString() +
                                  "\n2.20MB/5.50MB\n(0.85MB/S)");
    Tick();
    EXPECT_TRUE(Matches("DioramaDownloadWindowProgress"));
    EXPECT_EQ(log.Count(Base::LogLevel::Error), 0);
}

}  // namespace
