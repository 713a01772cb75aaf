#pragma once

#include <cstdint>

#include "game/core/clock/DateTime.h"

namespace Content::GameData {

/// The trusted clock as the game data reads it: `GlobalTimer`'s UTC now. Once the clock is gone (at the
/// very end of a run) the device's UTC clock stands in, so a last-play stamp at quit is still taken.
class TrustedClock {
public:
    static Brimlow::Utils::DateTime UtcNow();
    /// `UtcNow` in whole milliseconds since 1970-01-01 00:00:00.
    static std::int64_t CurrentMilliSecTime();
};

}  // namespace Content::GameData
