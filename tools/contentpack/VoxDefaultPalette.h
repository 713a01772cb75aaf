#pragma once

#include <array>

#include "platform/math/Color32.h"

namespace ContentPack {

/// The palette a .vox file without an RGBA chunk uses, by colour index (entry 0, the empty index, is
/// transparent black): a 6 x 6 x 6 cube of the channel steps FF, CC, 99, 66, 33, 00 (red slowest, blue
/// fastest, black left out), then ten-step ramps from EE down to 11 of red, green, blue and grey.
const std::array<Engine::Color32, 256>& VoxDefaultPalette();

}  // namespace ContentPack
