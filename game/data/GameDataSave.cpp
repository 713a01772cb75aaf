#include "game/data/GameDataSave.h"

#include <stdexcept>

#include "game/data/GameDataService.h"

namespace Content::GameData {

bool GameDataSave::DefaultSaveFileExists() {
    throw std::logic_error("GameDataSave::DefaultSaveFileExists: the save facility comes with the game data");
}

void GameDataSave::Save(Service::GameDataService&) {
    throw std::logic_error("GameDataSave::Save: the save file comes with the game data");
}

void GameDataSave::Load(Service::GameDataService&) {
    throw std::logic_error("GameDataSave::Load: the save file comes with the game data");
}

}  // namespace Content::GameData
