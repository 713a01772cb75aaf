/*
 * Checks the lobby window's own behaviour on a real window: how the two tabs exclude each other,
 * when the notice about a new diorama appears, and that showing the window asks for the lobby
 * music. Tests press the tab buttons and read the views, the view model and the player's last play
 * stamp. The constructors fill the tables; NewGame has to run before the lobby is loaded, and rows
 * added after it must be handed to the service separately.
 */
#include <gtest/gtest.h>

#include <memory>

#include "game/core/AudioService.h"
#include "game/lobby/LobbyViewModel.h"
#include "game/lobby/LobbyWindow.h"
#include "game/lobby/OnOffTabButtonView.h"
#include "game/lobby/SettingsView.h"
#include "game/lobby/ThemeView.h"
#include "game/ui/SelectDialogWindow.h"
#include "platform/audio/Mixer.h"
#include "platform/mvvm/RoutineExecutor.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "tests/game/lobby/LobbyFixture.h"

namespace {

using Content::Lobby::LobbyWindow;
using Content::Lobby::OnOffTabButtonView;

class LobbyWindowTest : public LobbyTests::LobbyTest {
protected:
    // Leaves NewGame to the tests, since some add another diorama first.
    LobbyWindowTest() {
        AddTheme(1, "Theme_Forest");
        AddDiorama(10, 1);
        AddObjects(10, 2);
    }

    /// A diorama that opened since the last play, so that each new-diorama check shows the notice.
    void AddDioramaToAnnounce() {
        // The diorama opens 30 seconds after now, so it is still closed when the game is made. The
        // 40 ticks of one second then carry the clock past the opening, which places it after the
        // recorded last play.
        AddDiorama(20, 1, 2, true, LocalText(Now().AddSeconds(30)));
        NewGame();
        Tick(40, 1.0f);
    }

    /// The shared one-button dialog, when it is shown.
    bool NoticeShown() {
        // The call creates the dialog if there is none, so its existence says nothing; only its
        // visibility counts.
        auto* dialog = gui->GetOrCreateConfirmDialogWindow();
        return dialog && dialog->Visibility();
    }
    void CloseNotice() {
        auto* dialog = gui->GetOrCreateConfirmDialogWindow();
        ASSERT_TRUE(dialog);
        // The dialog is shared by all notices, so the ticks let it finish closing before a test
        // looks for the next one.
        dialog->OnBack();
        Tick(20);
    }

    // The button's enabled flag and the two images have to agree: the selected tab shows its "on"
    // image and has its button disabled, the other tab the reverse.
    static void ExpectTab(const OnOffTabButtonView& tab, bool selected) {
        EXPECT_EQ(tab.button->IsEnabled(), !selected);
        EXPECT_EQ(tab.on->GetGameObject()->ActiveSelf(), selected);
        EXPECT_EQ(tab.off->GetGameObject()->ActiveSelf(), !selected);
    }
};

TEST_F(LobbyWindowTest, TheFirstVisitOpensTheThemeTabAndTabsSwitchEachOther) {
    NewGame();
    LobbyWindow* window = LoadLobby();
    ASSERT_TRUE(window);
    ASSERT_TRUE(window->themeView && window->settingsView && window->themeTabButton &&
                window->settingsTabButton);
    // Created: both tab views hidden and placed at the window's horizontal centre.
    EXPECT_FALSE(window->themeView->Visibility());
    EXPECT_FALSE(window->settingsView->Visibility());
    EXPECT_EQ(window->themeView->GetTransform()->LocalPosition().x, 0.0f);
    EXPECT_EQ(window->settingsView->GetTransform()->LocalPosition().x, 0.0f);

    // Showing the window comes first, then the theme tab is selected by a separate call, as on the
    // first visit.
    window->Show(true);
    window->OpenThemeWindow();
    const auto& model = *window->ViewModel();
    EXPECT_TRUE(window->themeView->Visibility());
    EXPECT_FALSE(window->settingsView->Visibility());
    ExpectTab(*window->themeTabButton, true);
    ExpectTab(*window->settingsTabButton, false);
    EXPECT_TRUE(model.ThemeViewVisible());
    EXPECT_FALSE(model.SettingsViewVisible());

    // No tick follows the press: the switch is expected to be complete when Press returns.
    window->settingsTabButton->button->Press();
    EXPECT_FALSE(window->themeView->Visibility());
    EXPECT_TRUE(window->settingsView->Visibility());
    ExpectTab(*window->themeTabButton, false);
    ExpectTab(*window->settingsTabButton, true);
    // A selected tab's button takes no taps.
    window->settingsTabButton->button->OnPointerClick({});
    EXPECT_TRUE(window->settingsView->Visibility());

    window->themeTabButton->button->Press();
    EXPECT_TRUE(window->themeView->Visibility());
    ExpectTab(*window->themeTabButton, true);
    // Every command is enabled again once its switch is applied.
    EXPECT_TRUE(window->ViewModel()->ThemeViewVisibleCommand().IsEnabled());
    EXPECT_TRUE(window->ViewModel()->SettingsViewVisibleCommand().IsEnabled());
}

TEST_F(LobbyWindowTest, TheNewDioramaCheckRunsWhenTheThemeTabBecomesVisibleOnly) {
    AddDioramaToAnnounce();
    LobbyWindow* window = OpenLobby();
    ASSERT_TRUE(window);
    EXPECT_TRUE(NoticeShown());
    CloseNotice();
    // Taken after the first notice, as the mark for whether a later check has recorded a play.
    const std::int64_t recorded = Service()->GetPlayerGameData()->LastPlayStampUnixTime();

    // Later visits record the last play only when a check runs and finds a diorama: give it one again.
    AddDiorama(30, 1, 3, true, LocalText(Now().AddSeconds(10)));
    // A new table row does not reach the running game by itself; this call passes it to the
    // service.
    Service()->AddDioramaGameDatasFromTable(Table::DioramaTable);
    // Twenty seconds pass, beyond the ten until the diorama opens. They also make a stamp recorded
    // from here on greater than the earlier one.
    Tick(20, 1.0f);
    window->OpenThemeWindow();  // already the selected tab: nothing runs
    EXPECT_FALSE(NoticeShown());
    // Leaving the theme tab runs no check, although a diorama is now waiting to be announced.
    window->settingsTabButton->button->Press();
    EXPECT_FALSE(NoticeShown());
    EXPECT_EQ(Service()->GetPlayerGameData()->LastPlayStampUnixTime(), recorded);
    window->themeTabButton->button->Press();
    EXPECT_TRUE(NoticeShown());
    EXPECT_GT(Service()->GetPlayerGameData()->LastPlayStampUnixTime(), recorded);
}

TEST_F(LobbyWindowTest, ATabSwitchThatCannotBeAppliedStillEnablesItsCommandAgain) {
    NewGame();
    // Loaded but never created: the window has no view model to read the flags from.
    auto* window = gui->ViewLocator()->LoadWindow<LobbyWindow>(
        gui->MainWindowContainer(), Content::BrimlowGUIManager::TemplatePath_LobbyWindow);
    ASSERT_TRUE(window);
    bool calledBack = false;
    // Calls the handler directly with only a callback to observe. The tab command is enabled again
    // through this callback, so it has to arrive even when the switch fails; otherwise the tab
    // would stay locked.
    window->OnTabViewVisibleRequest({[&calledBack] { calledBack = true; }});
    EXPECT_TRUE(calledBack);
    EXPECT_TRUE(log.Contains(Base::LogLevel::Warning, "The tab switch failed"));
}

/// The build's resources, for the sounds.
class LobbyMusicTest : public LobbyTests::LobbyTest {
protected:
    // The tests compare the id of the current music, so nothing has to be heard.
    LobbyMusicTest() : LobbyTest(ResourceSet::Built) {
        Audio::Mixer::SetForceSilent(true);
        AddTheme(1, "Theme_Forest");
        AddDiorama(10, 1);
        NewGame();
    }

    // Loading runs as a coroutine over several frames. The loop ticks until the flag is set, at
    // most ten times, and the assertion reports a load that did not end.
    void LoadSounds() {
        bool ended = false;
        Mvvm::RoutineExecutor().RunOnCoroutine(LoadAndMark(*client->AudioService(), ended));
        for (int i = 0; i < 10 && !ended; ++i)
            Tick();
        ASSERT_TRUE(ended);
    }
    // The flag is passed by reference, so the write after the await reaches the caller's local
    // variable.
    static Engine::Routine LoadAndMark(Content::Service::AudioService& audio, bool& ended) {
        co_await audio.LoadAudioAll(Mvvm::ProgressResult<float>::Create());
        ended = true;
    }
};

TEST_F(LobbyMusicTest, EachShowOfTheWindowAsksForTheLobbyMusic) {
    using Content::Service::AudioService;
    // The sounds are loaded before the lobby opens, because the first show already asks for music.
    LoadSounds();
    AudioService& audio = *client->AudioService();
    LobbyWindow* window = OpenLobby();
    ASSERT_TRUE(window);
    EXPECT_EQ(audio.GetCurrentplayingBGMAudioId(), AudioService::BGM_LobbyAndDioramaPlay);

    window->Hide(true);
    // Another track is started while the window is hidden, so the last expectation can only be met
    // by the second show asking again.
    audio.PlayBGM(AudioService::BGM_ColoringPlay);
    window->Show(true);
    EXPECT_EQ(audio.GetCurrentplayingBGMAudioId(), AudioService::BGM_LobbyAndDioramaPlay);
}

}  // namespace
