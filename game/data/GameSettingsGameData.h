#pragma once

#include <string_view>

#include "platform/mvvm/ObservableObject.h"
#include "platform/storage/IntPreferences.h"

namespace Content::GameData {

/// The sound and vibration switches, each mirroring an int preference of the same name (1 on, anything else
/// off, 1 when unset). A read goes to the preferences each time; a write raises property-changed when the
/// switch changes and writes the preference at once, changed or not. Created with the data service.
class GameSettingsGameData : public Mvvm::ObservableObject {
public:
    static constexpr std::string_view BGMOnKey = "BGMOn";
    static constexpr std::string_view SFXOnKey = "SFXOn";
    static constexpr std::string_view VibrationPaintStartOnKey = "VibrationPaintStartOn";
    static constexpr std::string_view VibrationPaletteCompleteOnKey = "VibrationPaletteCompleteOn";

    explicit GameSettingsGameData(Storage::IntPreferences preferences = Storage::IntPreferences());

    bool BGMOn() { return Read(bgmOn, BGMOnKey); }
    void SetBGMOn(bool value) { Write(bgmOn, value, BGMOnKey); }
    bool SFXOn() { return Read(sfxOn, SFXOnKey); }
    void SetSFXOn(bool value) { Write(sfxOn, value, SFXOnKey); }
    bool VibrationPaintStartOn() { return Read(vibrationPaintStartOn, VibrationPaintStartOnKey); }
    void SetVibrationPaintStartOn(bool value) {
        Write(vibrationPaintStartOn, value, VibrationPaintStartOnKey);
    }
    bool VibrationPaletteCompleteOn() {
        return Read(vibrationPaletteCompleteOn, VibrationPaletteCompleteOnKey);
    }
    void SetVibrationPaletteCompleteOn(bool value) {
        Write(vibrationPaletteCompleteOn, value, VibrationPaletteCompleteOnKey);
    }

private:
    bool Read(bool& field, std::string_view key);
    /// The key is also the property's name.
    void Write(bool& field, bool value, std::string_view key);

    Storage::IntPreferences preferences;
    bool bgmOn = true;
    bool sfxOn = true;
    bool vibrationPaintStartOn = true;
    bool vibrationPaletteCompleteOn = true;
};

}  // namespace Content::GameData
