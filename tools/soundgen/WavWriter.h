#pragma once

#include <cstdint>
#include <vector>

#include "tools/soundgen/SoundBuffer.h"

namespace SoundGen {

/// Writes a buffer as a WAV file: 16-bit PCM, one channel, at the buffer's rate; samples beyond [-1, 1]
/// are clipped.
class WavWriter {
public:
    static std::vector<std::uint8_t> Encode(const SoundBuffer& buffer);
};

}  // namespace SoundGen
