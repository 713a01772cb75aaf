#pragma once

#include <string>

namespace Audio {

/// The SDL2_mixer output, opened by the first user and closed by the last. When no sound device opens (or
/// silence is asked for) it runs on SDL's dummy driver: everything plays and ends as usual, silently.
class Mixer {
public:
    /// Opens (or shares) the output; false when even the silent driver cannot start.
    static bool Acquire();
    static void Release();
    static bool IsOpen();
    /// True when the output is the silent driver.
    static bool IsSilent();
    /// Asks for the silent driver from the next open on (tests, servers).
    static void SetForceSilent(bool silent);
    /// Channels mixed at once for sounds.
    static constexpr int Channels = 16;
};

}  // namespace Audio
