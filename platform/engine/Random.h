#pragma once

#include <cstdint>

namespace Engine {

/// The engine's random numbers: one generator for the run, seeded from the platform's entropy unless a
/// seed is given. Main thread only.
class Random {
public:
    /// A whole number from `minInclusive` up to but not including `maxExclusive`; `minInclusive` when the two
    /// are equal or the range is empty.
    static int Range(int minInclusive, int maxExclusive);
    /// Restarts the sequence from a seed (tests, replays).
    static void InitState(std::uint32_t seed);
};

}  // namespace Engine
