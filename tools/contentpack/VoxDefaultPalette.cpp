/*
 * Computes the 256-entry colour table on the first call and returns a reference to that same
 * static array on later ones.
 */
#include "tools/contentpack/VoxDefaultPalette.h"

#include <cstddef>
#include <cstdint>

namespace ContentPack {
namespace {

std::array<Engine::Color32, 256> Build() {
    constexpr std::uint8_t cube[6] = {0xFF, 0xCC, 0x99, 0x66, 0x33, 0x00};
    constexpr std::uint8_t ramp[10] = {0xEE, 0xDD, 0xBB, 0xAA, 0x88, 0x77, 0x55, 0x44, 0x22, 0x11};
    std::array<Engine::Color32, 256> palette{};
    palette[0] = Engine::Color32(0, 0, 0, 0);
    // One running index spans both blocks: the cube fills 1 to 215 (216 combinations less black)
    // and the four ramps fill 216 to 255, so the array ends exactly full. Index 1 is white and
    // index 215 is (0, 0, 0x33).
    std::size_t at = 1;
    for (std::uint8_t r : cube) {
        for (std::uint8_t g : cube) {
            for (std::uint8_t b : cube) {
                if (r == 0 && g == 0 && b == 0)
                    continue;  // the cube leaves black out
                palette[at++] = Engine::Color32(r, g, b, 255);
            }
        }
    }
    // Channel 3 feeds all three components at once, which gives the grey ramp.
    for (int channel = 0; channel < 4; ++channel) {
        for (std::uint8_t v : ramp) {
            const std::uint8_t r = channel == 0 || channel == 3 ? v : 0;
            const std::uint8_t g = channel == 1 || channel == 3 ? v : 0;
            const std::uint8_t b = channel == 2 || channel == 3 ? v : 0;
            palette[at++] = Engine::Color32(r, g, b, 255);
        }
    }
    return palette;
}

}  // namespace

const std::array<Engine::Color32, 256>& VoxDefaultPalette() {
    static const std::array<Engine::Color32, 256> palette = Build();
    return palette;
}

}  // namespace ContentPack
