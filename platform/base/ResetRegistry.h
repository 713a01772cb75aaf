#pragma once

namespace Base {

/// The one list of process-wide state that tests put back between cases. Each holder of such state (the
/// singleton bases) adds its reset once; the test support runs every reset before and after each test, so
/// no test keeps its own list of what to forget.
class ResetRegistry {
public:
    using Reset = void (*)();

    /// Adds the reset unless it is there already.
    static void Add(Reset reset);
    /// Runs every reset in the order they were added.
    static void ResetAll();
};

}  // namespace Base
