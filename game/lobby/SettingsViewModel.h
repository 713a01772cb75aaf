#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/mvvm/SimpleCommand.h"
#include "platform/mvvm/ViewModelBase.h"

namespace Content::GameData {
class GameSettingsGameData;
}
namespace Content::Service {
class AudioService;
class GameDataService;
}  // namespace Content::Service

namespace Content::Lobby {

/// The settings tab's view model: the music, sound-effect and two vibration switches, kept in the game
/// settings' preferences, the version line and the terms-of-service and privacy-policy pages. Making it
/// applies the stored switches, which is how the stored music and sound switches reach the audio service.
class SettingsViewModel : public Mvvm::ViewModelBase {
public:
    /// The settings that hold the two pages' addresses; the page is chosen by the query key "page_id".
    static constexpr std::string_view TermsOfServiceUrlSetting = "termsOfServiceUrl";
    static constexpr std::string_view PrivacyPolicyUrlSetting = "privacyPolicyUrl";
    static constexpr int TermsOfServicePageId = 440;
    static constexpr int PrivacyPolicyPageId = 403;

    SettingsViewModel();
    /// Fetches the game data and audio services, builds the version line and applies the stored switches.
    explicit SettingsViewModel(Mvvm::Messenger* messenger);

    bool BGMOn() const { return bgmOn; }
    /// Writes the preference and switches the music; notifies when it changed.
    void SetBGMOn(bool value);
    bool SFXOn() const { return sfxOn; }
    /// Writes the preference and mutes or unmutes the sound effects; notifies when it changed.
    void SetSFXOn(bool value);
    bool VibrationPaintStartOn() const { return vibrationPaintStartOn; }
    void SetVibrationPaintStartOn(bool value);
    bool VibrationPaletteCompleteOn() const { return vibrationPaletteCompleteOn; }
    void SetVibrationPaletteCompleteOn(bool value);
    /// "version " + the app version text + " " + the manifest version text.
    const std::string& VersionInfo() const { return versionInfo; }

    Mvvm::SimpleCommand<>& BGMOnOffCommand() { return bgmOnOffCommand; }
    Mvvm::SimpleCommand<>& SFXOnOffCommand() { return sfxOnOffCommand; }
    Mvvm::SimpleCommand<>& VibrationPaintStartOnOffCommand() { return vibrationPaintStartOnOffCommand; }
    Mvvm::SimpleCommand<>& VibrationPaletteCompleteOnOffCommand() {
        return vibrationPaletteCompleteOnOffCommand;
    }
    Mvvm::SimpleCommand<>& TermsOfServiceCommand() { return termsOfServiceCommand; }
    Mvvm::SimpleCommand<>& PrivacyPolicyCommand() { return privacyPolicyCommand; }

    /// The address of a page: the setting's address with "page_id" added to its query.
    static std::string PageUrl(std::string_view setting, int pageId);

protected:
    void OnBGMOnOffCommand() { SetBGMOn(!bgmOn); }
    void OnSFXOnOffCommand() { SetSFXOn(!sfxOn); }
    void OnVibrationPaintStartOnOffCommand() { SetVibrationPaintStartOn(!vibrationPaintStartOn); }
    void OnVibrationPaletteCompleteOnOffCommand() {
        SetVibrationPaletteCompleteOn(!vibrationPaletteCompleteOn);
    }
    void OnTermsOfServiceCommand();
    void OnPrivacyPolicyCommand();

private:
    /// Opens the page in the system browser; an empty address setting opens nothing (with a warning).
    static void OpenPage(std::string_view setting, int pageId);

    std::shared_ptr<Service::GameDataService> gameDataService;
    std::shared_ptr<Service::AudioService> audioService;
    std::shared_ptr<GameData::GameSettingsGameData> gameSettingsGameData;
    Mvvm::SimpleCommand<> bgmOnOffCommand{[this] { OnBGMOnOffCommand(); }};
    bool bgmOn = false;
    Mvvm::SimpleCommand<> sfxOnOffCommand{[this] { OnSFXOnOffCommand(); }};
    bool sfxOn = false;
    Mvvm::SimpleCommand<> vibrationPaintStartOnOffCommand{[this] { OnVibrationPaintStartOnOffCommand(); }};
    bool vibrationPaintStartOn = false;
    Mvvm::SimpleCommand<> vibrationPaletteCompleteOnOffCommand{
        [this] { OnVibrationPaletteCompleteOnOffCommand(); }};
    bool vibrationPaletteCompleteOn = false;
    Mvvm::SimpleCommand<> termsOfServiceCommand{[this] { OnTermsOfServiceCommand(); }};
    Mvvm::SimpleCommand<> privacyPolicyCommand{[this] { OnPrivacyPolicyCommand(); }};
    std::string versionInfo;
};

}  // namespace Content::Lobby
