/*
 * Writes the fixed 44-byte header of a PCM file, then the samples as rounded 16-bit integers.
 */
#include "tools/soundgen/WavWriter.h"

#include <algorithm>
#include <cmath>

#include "platform/base/ByteReader.h"

namespace SoundGen {

std::vector<std::uint8_t> WavWriter::Encode(const SoundBuffer& buffer) {
    constexpr std::uint16_t channels = 1;
    constexpr std::uint16_t bytesPerSample = 2;
    const auto rate = static_cast<std::uint32_t>(buffer.SampleRate());
    const auto dataBytes = static_cast<std::uint32_t>(buffer.Size() * bytesPerSample * channels);
    Base::ByteWriter w;
    w.WriteString("RIFF");
    // Counts what follows this field: 4 bytes for "WAVE", 24 for the format chunk, 8 for the data
    // chunk's header, then the samples.
    w.WriteUInt32(36 + dataBytes);
    w.WriteString("WAVE");
    w.WriteString("fmt ");
    w.WriteUInt32(16);
    w.WriteUInt16(1);  // PCM
    w.WriteUInt16(channels);
    w.WriteUInt32(rate);
    w.WriteUInt32(rate * channels * bytesPerSample);
    w.WriteUInt16(channels * bytesPerSample);
    w.WriteUInt16(16);
    w.WriteString("data");
    w.WriteUInt32(dataBytes);
    for (float s : buffer.Samples()) {
        // Without the clamp a sample of 1.5 would become 49151, which does not fit 16 bits.
        const float clipped = std::clamp(s, -1.0f, 1.0f);
        w.WriteInt16(static_cast<std::int16_t>(std::lround(clipped * 32767.0f)));
    }
    return w.Take();
}

}  // namespace SoundGen
