/*
 * Holds the state behind the settings tab and passes each change on to where it takes effect. The
 * constructor fetches the services, builds the version line and runs the stored values through the
 * setters; later the on/off commands call the same setters with the opposite value. A setter
 * writes the preference, tells the audio service where sound is concerned, and then updates the
 * bound field. The two page commands share OpenPage, which builds the address from a setting and a
 * page id.
 */
#include "game/lobby/SettingsViewModel.h"

#include "game/core/AudioService.h"
#include "game/core/utils/StringUtils.h"
#include "game/data/GameDataService.h"
#include "game/data/GameSettingsGameData.h"
#include "game/startup/PatchManager.h"
#include "game/startup/VersionInfo.h"
#include "platform/engine/Application.h"
#include "platform/engine/Settings.h"
#include "platform/mvvm/ApplicationContext.h"
#include "platform/mvvm/LogManager.h"

namespace Content::Lobby {

SettingsViewModel::SettingsViewModel() : SettingsViewModel(nullptr) {}

SettingsViewModel::SettingsViewModel(Mvvm::Messenger* messenger) : Mvvm::ViewModelBase(messenger) {
    Mvvm::ApplicationContext& context = Mvvm::ApplicationContext::GetApplicationContext();
    gameDataService = context.GetService<Service::GameDataService>();
    audioService = context.GetService<Service::AudioService>();
    // Without game data this stays null: the switches then start as false and their changes are
    // not stored.
    gameSettingsGameData = gameDataService ? gameDataService->GetGameSettingsGameData() : nullptr;

    // The builder hands out a reference to a string it owns, so the result is copied into
    // versionInfo. App version "1.2.0" and manifest version "57" give "version 1.2.0 57".
    std::string& text = StringUtils::StrBuilder();
    text.append("version ").append(Startup::VersionInfo::ToSting()).append(" ");
    if (auto patch = Patch::PatchManager::Instance())
        text.append(patch->AssetBundleManifestVersion());
    versionInfo = text;

    if (gameSettingsGameData) {
        // The setters are used instead of the fields because they also reach the audio service;
        // the preference just gets its own value back.
        SetBGMOn(gameSettingsGameData->BGMOn());
        SetSFXOn(gameSettingsGameData->SFXOn());
        SetVibrationPaintStartOn(gameSettingsGameData->VibrationPaintStartOn());
        SetVibrationPaletteCompleteOn(gameSettingsGameData->VibrationPaletteCompleteOn());
    }
}

void SettingsViewModel::SetBGMOn(bool value) {
    // The preference and the audio service are updated even when the value equals the field. A
    // stored false matches the field's initial false, yet the audio service still has to hear of
    // it.
    if (gameSettingsGameData)
        gameSettingsGameData->SetBGMOn(value);
    if (audioService)
        audioService->SetBGMEnabled(value);
    // Set comes last, so whoever is notified finds the preference and the audio already changed.
    Set(bgmOn, value, "BGMOn");
}

void SettingsViewModel::SetSFXOn(bool value) {
    if (gameSettingsGameData)
        gameSettingsGameData->SetSFXOn(value);
    if (audioService)
        audioService->SetSFXEnabled(value);
    Set(sfxOn, value, "SFXOn");
}

void SettingsViewModel::SetVibrationPaintStartOn(bool value) {
    if (gameSettingsGameData)
        gameSettingsGameData->SetVibrationPaintStartOn(value);
    Set(vibrationPaintStartOn, value, "VibrationPaintStartOn");
}

void SettingsViewModel::SetVibrationPaletteCompleteOn(bool value) {
    if (gameSettingsGameData)
        gameSettingsGameData->SetVibrationPaletteCompleteOn(value);
    Set(vibrationPaletteCompleteOn, value, "VibrationPaletteCompleteOn");
}

std::string SettingsViewModel::PageUrl(std::string_view setting, int pageId) {
    std::string url = Engine::Settings::GetString(setting);
    // An address that already has a query is extended: "base" becomes "base?page_id=440" and
    // "base?lang=en" becomes "base?lang=en&page_id=440".
    url.append(url.find('?') == std::string::npos ? "?" : "&")
        .append("page_id=")
        .append(std::to_string(pageId));
    return url;
}

void SettingsViewModel::OpenPage(std::string_view setting, int pageId) {
    // The bare setting is tested because PageUrl turns an empty one into "?page_id=440", which no
    // longer looks empty.
    if (Engine::Settings::GetString(setting).empty()) {
        Mvvm::LogManager::GetLogger<SettingsViewModel>().Warn("No address in the setting '" +
                                                              std::string(setting) + "'; no page is opened");
        return;
    }
    Engine::Application::OpenURL(PageUrl(setting, pageId));
}

void SettingsViewModel::OnTermsOfServiceCommand() {
    OpenPage(TermsOfServiceUrlSetting, TermsOfServicePageId);
}

void SettingsViewModel::OnPrivacyPolicyCommand() {
    OpenPage(PrivacyPolicyUrlSetting, PrivacyPolicyPageId);
}

}  // namespace Content::Lobby
