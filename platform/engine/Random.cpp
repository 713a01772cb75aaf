/*
 * Draws whole numbers from one generator, built on first use and shared by both methods, so a
 * reseed restarts what Range returns.
 */
#include "platform/engine/Random.h"

#include <random>

namespace Engine {
namespace {

std::mt19937& Generator() {
    static std::mt19937 generator{std::random_device{}()};
    return generator;
}

}  // namespace

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive)
        return minInclusive;
    // Both ends are inclusive here, hence the minus one: Range(0, 3) picks 0, 1 or 2.
    std::uniform_int_distribution<int> pick(minInclusive, maxExclusive - 1);
    return pick(Generator());
}

void Random::InitState(std::uint32_t seed) {
    Generator().seed(seed);
}

}  // namespace Engine
