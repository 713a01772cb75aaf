/*
 * Turns each frame's duration into a whole rate, overwrites the oldest sample in a ring with it
 * and works out the three figures from the whole ring again.
 */
#include "game/devpanel/FPSCounter.h"

#include <cstdint>
#include <limits>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/FieldReader.h"
#include "platform/engine/Time.h"

REGISTER_COMPONENT(FPSCounter)

void FPSCounter::AddFrame(float unscaledDeltaTime) {
    if (!(unscaledDeltaTime > 0.0f))
        return;
    if (frameRange < 1)
        frameRange = 1;
    // True on the first frame, when the ring is empty, and after a change of range. Old samples
    // are dropped and the index restarts, which keeps it inside the ring.
    if (fpsBuffer.size() != static_cast<std::size_t>(frameRange)) {
        fpsBuffer.assign(static_cast<std::size_t>(frameRange), 0);
        fpsBufferIndex = 0;
    }
    // Clamped before the conversion: a tiny duration gives a rate no int can hold.
    constexpr double MaxRate = std::numeric_limits<int>::max();
    const double rate = 1.0 / static_cast<double>(unscaledDeltaTime);
    fpsBuffer[static_cast<std::size_t>(fpsBufferIndex)] = static_cast<int>(rate < MaxRate ? rate : MaxRate);
    if (++fpsBufferIndex >= frameRange)
        fpsBufferIndex = 0;

    std::int64_t sum = 0;
    int highest = 0;
    int lowest = std::numeric_limits<int>::max();
    for (int sample : fpsBuffer) {
        sum += sample;
        if (sample > highest)
            highest = sample;
        if (sample < lowest)
            lowest = sample;
    }
    highestFPS = highest;
    lowestFPS = lowest;
    // Divides by the ring's size: with a range of 4, a first frame of 0.015625 s stores 64 and
    // gives 64 / 4 = 16.
    averageFPS = static_cast<int>(sum / frameRange);
}

void FPSCounter::Update() {
    AddFrame(Engine::Time::GetUnscaledDeltaTime());
}

void FPSCounter::Deserialize(Engine::FieldReader& fields) {
    fields.Read("frameRange", frameRange);
}
