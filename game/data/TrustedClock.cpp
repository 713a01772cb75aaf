/*
 * Gives the game data its time from `GlobalTimer` while there is one, otherwise from the device.
 */
#include "game/data/TrustedClock.h"

#include "game/core/clock/GlobalTimer.h"
#include "game/core/clock/TimeSpan.h"

namespace Content::GameData {

using Brimlow::Utils::DateTime;

DateTime TrustedClock::UtcNow() {
    if (auto timer = GameFramework::GlobalTimer::Instance())
        return timer->UtcNow();
    return DateTime::UtcNow();
}

std::int64_t TrustedClock::CurrentMilliSecTime() {
    // The division drops part milliseconds: 1.9 ms after the epoch gives 1.
    return (UtcNow() - DateTime::UnixEpoch()).Ticks() / Brimlow::Utils::TimeSpan::TicksPerMillisecond;
}

}  // namespace Content::GameData
