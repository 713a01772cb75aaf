/*
 * Advances the shared frame clocks once per BeginFrame and measures real time separately against a
 * stored start.
 */
#include "platform/engine/Time.h"

#include <algorithm>

#include "platform/base/Clock.h"

namespace Engine {

double Time::GetRealtimeSinceStartupAsDouble() {
    // A negative start means not set yet, so the first call sets it.
    if (startSeconds_ < 0.0)
        startSeconds_ = Base::Clock::MonotonicSeconds();
    return Base::Clock::MonotonicSeconds() - startSeconds_;
}

void Time::BeginFrame(float unscaledDelta) {
    unscaledDelta = std::max(unscaledDelta, 0.0f);
    ++frameCount_;
    unscaledDeltaTime_ = unscaledDelta;
    unscaledTime_ += unscaledDelta;
    // The cap applies before the scale: a 0.5 s frame at scale 2 gives 1/3 * 2, about 0.67 s,
    // while unscaled time gains the full 0.5 s.
    deltaTime_ = std::min(unscaledDelta, maximumDeltaTime_) * timeScale_;
    time_ += deltaTime_;
}

void Time::Reset() {
    time_ = 0.0;
    unscaledTime_ = 0.0;
    deltaTime_ = 0.0f;
    unscaledDeltaTime_ = 0.0f;
    timeScale_ = 1.0f;
    frameCount_ = 0;
    startSeconds_ = Base::Clock::MonotonicSeconds();
}

}  // namespace Engine
