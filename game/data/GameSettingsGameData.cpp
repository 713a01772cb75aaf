/*
 * Keeps the switches in step with their stored preferences, which win on each read.
 */
#include "game/data/GameSettingsGameData.h"

#include <string>

#include "platform/mvvm/LogManager.h"

namespace Content::GameData {

GameSettingsGameData::GameSettingsGameData(Storage::IntPreferences preferences)
    : preferences(std::move(preferences)) {}

bool GameSettingsGameData::Read(bool& field, std::string_view key) {
    // A stored 2 reads as off. The field is assigned directly, so a read raises no
    // property-changed.
    field = preferences.GetInt(key, 1) == 1;
    return field;
}

void GameSettingsGameData::Write(bool& field, bool value, std::string_view key) {
    Set(field, value, key);
    // A failed write is only logged; the next Read brings back the stored value.
    Base::Status written = preferences.SetInt(key, value ? 1 : 0);
    if (!written)
        Mvvm::LogManager::GetLogger<GameSettingsGameData>().Error(
            "Cannot write the preference " + std::string(key) + ": " + written.Message());
}

}  // namespace Content::GameData
