#pragma once

#include <optional>
#include <string>

#include "app/Options.h"

namespace App {

/// The steps of a run of the game around its window, shared by the program and the tests that run the
/// whole game: what must hold before the window opens, and the scene the game boots from once it is open.
class GameLaunch {
public:
    /// Why a run cannot start, and the exit status the program gives for it.
    struct Refusal {
        std::string message;
        int status = 1;
    };

    /// Finds the resources, applies the --set assignments, checks the data directory and sets the
    /// application's identity and the start-up sequence (none for a test play).
    static std::optional<Refusal> Prepare(const Options& options);
    /// Loads the boot scene (or the test play's own) and, in a developer build, places the developer panel;
    /// false with the reason logged.
    static bool Boot(const Options& options);
};

}  // namespace App
