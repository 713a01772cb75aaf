#pragma once

#include "game/core/BaseState.h"

namespace Content::GameState {

/// The first state of the game flow. Its splash and its hand-over to the start-up state arrive with the
/// window manager work; until then it keeps the base routine.
class LaunchGameState : public GameFramework::FSM::BaseState {};

}  // namespace Content::GameState
