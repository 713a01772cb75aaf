#pragma once

#include "platform/engine/Routine.h"

namespace Mvvm {

/// Runs routines for code that is not a component (view models, services). The routines are hosted by a
/// hidden object kept across scene changes, made on first use and shared by every executor, so they go on
/// while the screen that started them is hidden and end only when they finish or the run is torn down.
class RoutineExecutor {
public:
    /// Starts a routine. Called on the main thread, its first step runs inside the call; from any other
    /// thread it starts at the beginning of the next frame.
    void RunOnCoroutine(Engine::Routine routine) const;
};

}  // namespace Mvvm
