/*
 * Turns text into bytes and generates repeatable pseudo-random bytes from a seed.
 */
#include "tests/support/TestBytes.h"

namespace TestSupport {

std::vector<std::uint8_t> Bytes(const std::string& text) {
    return std::vector<std::uint8_t>(text.begin(), text.end());
}

std::vector<std::uint8_t> Noise(std::size_t size, unsigned seed) {
    std::vector<std::uint8_t> bytes(size);
    unsigned state = seed;
    for (auto& b : bytes) {
        state = state * 1103515245u + 12345u;
        // The low bits of such a generator repeat after short cycles, so bits 16 to 23 are used.
        b = static_cast<std::uint8_t>(state >> 16);
    }
    return bytes;
}

}  // namespace TestSupport
