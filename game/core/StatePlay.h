#pragma once

#include "game/core/BaseState.h"

namespace GameFramework::FSM {

/// The example play state that `StateMainMenu`'s play button requests. Its targets, cover fade and
/// pointer ray casts arrive with the engine's physics ray casts; until then it keeps the base routine.
class StatePlay : public BaseState {};

}  // namespace GameFramework::FSM
