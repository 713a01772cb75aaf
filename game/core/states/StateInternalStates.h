#pragma once

namespace GameFramework::FSM {

/// Whether a state is idle, running, or asked to leave.
enum class StateInternalStates { Inactive = 0, Execute = 1, Exiting = 2 };

}  // namespace GameFramework::FSM
