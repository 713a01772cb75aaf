#pragma once

#include <memory>

#include "game/data/PlayerGameData.h"

namespace Content::Service {

/// The façade through which every screen reaches the game data. This is the seam the game-data work fills
/// (records, repositories, new game, save sections); for now it holds what the game client asks of it.
class GameDataService {
public:
    std::shared_ptr<GameData::PlayerGameData> GetPlayerGameData() const { return playerGameData; }
    /// True once player data exists (a new game was created or a save was loaded).
    bool IsPossibleSave() const { return playerGameData != nullptr; }
    /// Creates a new game from the tables; the game-data work builds it (until then it throws).
    void CreateNewGameData();

    /// Null until a new game is created or a save is loaded.
    std::shared_ptr<GameData::PlayerGameData> playerGameData;
};

}  // namespace Content::Service
