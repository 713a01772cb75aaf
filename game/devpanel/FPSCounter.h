#pragma once

#include <vector>

#include "platform/engine/Component.h"

/// The frame rate over the last `frameRange` frames: each frame stores the whole frames per second of its
/// unscaled duration in a ring of samples, and the average, highest and lowest follow from the whole ring
/// (samples not written yet count as 0, so the lowest reads 0 until the ring is full).
class FPSCounter : public Engine::Component {
public:
    /// Samples in the ring; a value below 1 counts as 1. Design time.
    int frameRange = 60;

    int AverageFPS() const { return averageFPS; }
    int HighestFPS() const { return highestFPS; }
    int LowestFPS() const { return lowestFPS; }

    /// Counts one frame of that many seconds. A duration of 0 or less (or not a number) has no rate and is
    /// skipped; a rate beyond the integer range is taken as the largest integer.
    void AddFrame(float unscaledDeltaTime);

    /// Counts the engine's frame.
    void Update() override;

    /// Reads "frameRange".
    void Deserialize(Engine::FieldReader& fields) override;

private:
    int averageFPS = 0;
    int highestFPS = 0;
    int lowestFPS = 0;
    std::vector<int> fpsBuffer;
    int fpsBufferIndex = 0;
};
