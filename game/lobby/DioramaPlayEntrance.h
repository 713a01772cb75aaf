#pragma once

#include <memory>

namespace Content::GameData {
class DioramaGameData;
}

namespace Content::Lobby {

/// How the lobby enters a diorama: the state machine's diorama-play state is given the diorama and
/// requested, with begin-exit and without force, so that a change already pending stays the one made.
class DioramaPlayEntrance {
public:
    /// Nothing happens without a diorama or before the state machine runs.
    static void Enter(std::shared_ptr<GameData::DioramaGameData> diorama);
};

}  // namespace Content::Lobby
