#include "game/data/GameDataService.h"

#include <stdexcept>

namespace Content::Service {

void GameDataService::CreateNewGameData() {
    throw std::logic_error("GameDataService::CreateNewGameData: the new game comes with the game data");
}

}  // namespace Content::Service
