/*
 * Keeps download counts and derives a ratio, unit conversions and a speed from them.
 * `SetCompletedSize` drives the speed through `OnUpdate`, which measures against the older of two
 * checkpoints.
 */
#include "game/startup/Progress.h"

#include "platform/base/Clock.h"

namespace Patch {
namespace {

std::int64_t NowMilliseconds() {
    return Base::Clock::UtcUnixMicroseconds() / 1000;
}

}  // namespace

Progress::Progress(std::int64_t totalSizeIn, std::int64_t completedSizeIn)
    : totalSize(totalSizeIn), completedSize(completedSizeIn) {
    // Both checkpoints start at the initial size, so bytes already done at construction do not
    // count towards the speed.
    std::int64_t now = NowMilliseconds();
    lastTime = lastTime2 = now;
    lastValue = lastValue2 = completedSize;
}

void Progress::SetCompletedSize(std::int64_t value) {
    completedSize = value;
    OnUpdate();
}

float Progress::Value() const {
    if (totalSize < 1)
        return 0.0f;
    return static_cast<float>(completedSize) / static_cast<float>(totalSize);
}

float Progress::Convert(float value, UNIT unit) {
    switch (unit) {
        case UNIT::KB:
            return value / 1024.0f;
        case UNIT::MB:
            return value / (1024.0f * 1024.0f);
        case UNIT::GB:
            return value / (1024.0f * 1024.0f * 1024.0f);
        case UNIT::BYTE:
            break;
    }
    return value;
}

float Progress::GetTotalSize(UNIT unit) const {
    return Convert(static_cast<float>(totalSize), unit);
}

float Progress::GetCompletedSize(UNIT unit) const {
    return Convert(static_cast<float>(completedSize), unit);
}

float Progress::GetSpeed(UNIT unit) const {
    return Convert(speed, unit);
}

void Progress::OnUpdate() {
    std::int64_t now = NowMilliseconds();
    // Measuring from the older checkpoint avoids a near-zero interval after each shift. From 0
    // bytes at 0 ms, 1000 bytes at 1000 ms give 1000 per second; 4000 bytes at 2000 ms move the
    // older checkpoint to 1000 ms and give 3000.
    if (now - lastTime >= 1000) {
        lastTime2 = lastTime;
        lastValue2 = lastValue;
        lastTime = now;
        lastValue = completedSize;
    }
    // No time since the older checkpoint (an update right after construction) measures nothing yet: the
    // speed stays 0 rather than becoming infinite or NaN.
    std::int64_t elapsed = now - lastTime2;
    // Also covers a clock that was set back.
    if (elapsed <= 0) {
        speed = 0.0f;
        return;
    }
    speed = static_cast<float>(completedSize - lastValue2) / (static_cast<float>(elapsed) / 1000.0f);
}

}  // namespace Patch
