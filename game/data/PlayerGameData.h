#pragma once

namespace Content::GameData {

/// The player's record. This is the seam the game-data work fills: it becomes the observable record made
/// from the player table and the save; the game client only records the last play on it.
class PlayerGameData {
public:
    virtual ~PlayerGameData() = default;

    /// Stamps the last play with the trusted clock's now; always true.
    virtual bool RecordLastPlayUnixTime() = 0;
};

}  // namespace Content::GameData
