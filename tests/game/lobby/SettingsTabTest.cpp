/*
 * Follows the settings tab's switches from the stored preferences through the view model to the
 * images and the audio service, and back into storage when a button is pressed. It also checks the
 * addresses the page buttons open and the version line. The tab reads its preferences when the
 * lobby window is created, so a test stores its values before LoadLobby or OpenLobby, and loads
 * the sounds earlier still if it looks at audio. The buttons are pressed after switching to the
 * settings tab.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game/core/AudioService.h"
#include "game/lobby/LobbyWindow.h"
#include "game/lobby/OnOffTabButtonView.h"
#include "game/lobby/SettingsView.h"
#include "game/lobby/SettingsViewModel.h"
#include "game/startup/VersionInfo.h"
#include "platform/audio/AudioController.h"
#include "platform/audio/Mixer.h"
#include "platform/engine/Application.h"
#include "platform/engine/Settings.h"
#include "platform/mvvm/RoutineExecutor.h"
#include "platform/storage/IntPreferences.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "tests/game/lobby/LobbyFixture.h"

namespace {

using Content::Lobby::SettingsView;
using Content::Lobby::SettingsViewModel;
using Content::Service::AudioService;

// The preference key of each switch on the tab, for the test that goes through them all.
constexpr const char* Keys[] = {"BGMOn", "SFXOn", "VibrationPaintStartOn", "VibrationPaletteCompleteOn"};

/// The build's resources, for the sounds the switches reach.
class SettingsTabTest : public LobbyTests::LobbyTest {
protected:
    // Does not start a game or load the window, because tests first prepare preferences and
    // sounds.
    SettingsTabTest() : LobbyTest(ResourceSet::Built) {
        Audio::Mixer::SetForceSilent(true);
        AddTheme(1, "Theme_Forest");
        AddDiorama(10, 1);
    }

    // Ticks until the loading coroutine has set the flag, for at most ten frames, so a load that
    // hangs fails here instead of in a later audio check.
    void LoadSounds() {
        bool ended = false;
        Mvvm::RoutineExecutor().RunOnCoroutine(LoadAndMark(*client->AudioService(), ended));
        for (int i = 0; i < 10 && !ended; ++i)
            Tick();
        ASSERT_TRUE(ended);
    }
    static Engine::Routine LoadAndMark(AudioService& audio, bool& ended) {
        co_await audio.LoadAudioAll(Mvvm::ProgressResult<float>::Create());
        ended = true;
    }
    /// What the preferences file holds now.
    static int Stored(const char* key) { return Storage::IntPreferences().GetInt(key, -1); }
    // Goes through the window member, so it may be used only after a test has assigned and checked
    // it.
    SettingsView& View() { return *window->settingsView; }
    // Reads the image object's own active flag, not that of its parents, so it tells the on
    // picture from the off picture even if something above them is inactive.
    static bool Shown(const Engine::Ref<Widgets::Image>& image) {
        return image->GetGameObject()->ActiveSelf();
    }

    Content::Lobby::LobbyWindow* window = nullptr;
};

TEST_F(SettingsTabTest, CreatingTheTabAppliesTheStoredSwitchesAndWritesThemBack) {
    ASSERT_TRUE(Storage::IntPreferences().SetInt("SFXOn", 2));  // not 1: off
    ASSERT_TRUE(Storage::IntPreferences().SetInt("VibrationPaintStartOn", 0));
    LoadSounds();
    NewGame();
    window = LoadLobby();
    ASSERT_TRUE(window);
    const SettingsViewModel& model = *View().ViewModel();
    // Nothing was stored for the music or the palette vibration, so both come up on.
    EXPECT_TRUE(model.BGMOn());
    EXPECT_FALSE(model.SFXOn());
    EXPECT_FALSE(model.VibrationPaintStartOn());
    EXPECT_TRUE(model.VibrationPaletteCompleteOn());
    EXPECT_EQ(Stored("BGMOn"), 1);
    // The stored 2 counts as off and is written back as 0, so the file holds plain 0 or 1
    // afterwards.
    EXPECT_EQ(Stored("SFXOn"), 0);
    EXPECT_EQ(Stored("VibrationPaintStartOn"), 0);
    EXPECT_EQ(Stored("VibrationPaletteCompleteOn"), 1);
    // The stored sound switch reached the audio service when the tab was made.
    EXPECT_TRUE(Audio::AudioController::IsSoundMuted());
    EXPECT_TRUE(Audio::AudioController::IsMusicEnabled());

    window->Show(true);
    window->settingsTabButton->button->Press();
    EXPECT_TRUE(Shown(View().BGMOnImage));
    EXPECT_FALSE(Shown(View().BGMOffImage));
    EXPECT_FALSE(Shown(View().SFXOnImage));
    EXPECT_TRUE(Shown(View().SFXOffImage));
    EXPECT_FALSE(Shown(View().VibrationPaintStartOnImage));
    EXPECT_TRUE(Shown(View().VibrationPaletteCompleteOnImage));
}

TEST_F(SettingsTabTest, WithNothingStoredEverySwitchIsOnAndWritten) {
    NewGame();
    window = LoadLobby();
    ASSERT_TRUE(window);
    // Stored gives -1 for a key that is absent, so a 1 here means the value was really written and
    // not just assumed by the view model.
    for (const char* key : Keys)
        EXPECT_EQ(Stored(key), 1) << key;
}

TEST_F(SettingsTabTest, EachSwitchFlipsItsPreferenceAndTheMusicAndSoundReachTheAudioService) {
    LoadSounds();
    NewGame();
    window = OpenLobby();
    ASSERT_TRUE(window);
    window->settingsTabButton->button->Press();
    AudioService& audio = *client->AudioService();
    // The lobby music has to be playing first, or the checks on stopping and restarting it would
    // prove nothing.
    ASSERT_EQ(audio.GetCurrentplayingBGMAudioId(), AudioService::BGM_LobbyAndDioramaPlay);

    View().BGMOnOffBtn->Press();
    EXPECT_EQ(Stored("BGMOn"), 0);
    EXPECT_EQ(audio.GetCurrentplayingBGMAudioId(), "");
    EXPECT_TRUE(Shown(View().BGMOffImage));
    // The second press brings the lobby music back without the test asking for a track.
    View().BGMOnOffBtn->Press();
    EXPECT_EQ(Stored("BGMOn"), 1);
    EXPECT_EQ(audio.GetCurrentplayingBGMAudioId(), AudioService::BGM_LobbyAndDioramaPlay);

    View().SFXOnOffBtn->Press();
    EXPECT_EQ(Stored("SFXOn"), 0);
    EXPECT_TRUE(Audio::AudioController::IsSoundMuted());

    // Pairs each button, as a pointer to a member of SettingsView, with its key, so one loop
    // serves both vibration switches. Each starts on because nothing was stored: the first press
    // writes 0, the second 1.
    const struct {
        Engine::Ref<Widgets::Button> SettingsView::*button;
        const char* key;
    } vibration[] = {{&SettingsView::VibrationPaintStartOnOffBtn, "VibrationPaintStartOn"},
                     {&SettingsView::VibrationPaletteCompleteOnOffBtn, "VibrationPaletteCompleteOn"}};
    for (const auto& v : vibration) {
        (View().*v.button)->Press();
        EXPECT_EQ(Stored(v.key), 0) << v.key;
        (View().*v.button)->Press();
        EXPECT_EQ(Stored(v.key), 1) << v.key;
    }
}

TEST_F(SettingsTabTest, ThePageButtonsOpenTheAddressesWithTheirPageIds) {
    NewGame();
    window = OpenLobby();
    ASSERT_TRUE(window);
    window->settingsTabButton->button->Press();
    // The addresses are set after the tab exists and still take effect, so they are read when a
    // button is pressed.
    Engine::Settings::Set("termsOfServiceUrl", "https://pages.example/legal");
    Engine::Settings::Set("privacyPolicyUrl", "https://pages.example/legal?lang=en");
    // The list may already hold entries, so the new ones are found by counting from its present
    // size.
    const std::size_t before = Engine::Application::OpenedUrls().size();
    View().TermsOfServiceBtn->Press();
    View().PrivacyPolicyBtn->Press();
    // Must be an assertion, because the next lines index the two new entries.
    ASSERT_EQ(Engine::Application::OpenedUrls().size(), before + 2);
    // The page id is added with a question mark when the address has no query and with an
    // ampersand when it has one, so an existing parameter is kept.
    EXPECT_EQ(Engine::Application::OpenedUrls()[before], "https://pages.example/legal?page_id=440");
    EXPECT_EQ(Engine::Application::OpenedUrls()[before + 1],
              "https://pages.example/legal?lang=en&page_id=403");

    // A build without the address opens nothing and says so.
    Engine::Settings::Set("privacyPolicyUrl", "");
    View().PrivacyPolicyBtn->Press();
    EXPECT_EQ(Engine::Application::OpenedUrls().size(), before + 2);
    EXPECT_TRUE(log.Contains(Base::LogLevel::Warning, "privacyPolicyUrl"));
}

TEST_F(SettingsTabTest, TheVersionLineEndsWithTheBlankBeforeTheManifestVersionWhileThereIsNone) {
    NewGame();
    window = LoadLobby();
    ASSERT_TRUE(window);
    // With the version text checked at the end, this is "version 1.2.7 (727) r3959 " including the
    // final blank, after which a manifest version would stand.
    const std::string expected = "version " + Content::Startup::VersionInfo::ToSting() + " ";
    EXPECT_EQ(View().ViewModel()->VersionInfo(), expected);
    // Checks the text widget as well as the view model, so the binding between them is covered;
    // the window has only been created, not shown.
    EXPECT_EQ(View().VersionInfoText->GetText(), expected);
    EXPECT_EQ(Content::Startup::VersionInfo::ToSting(), "1.2.7 (727) r3959");
}

}  // namespace
