/*
 * Checks the sample buffer that sounds are built in, the WAV bytes made from it, and the finished
 * clips of the catalogue. The buffer tests use tiny sample rates so that each result can be worked
 * out by hand. The catalogue tests share one set of renderings, in which entry i belongs to clip i
 * of SoundCatalog::Clips(), and measure loudness, peak and the two ends of each clip.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/Mixer.h"
#include "platform/base/ByteReader.h"
#include "tools/soundgen/SoundBuffer.h"
#include "tools/soundgen/SoundCatalog.h"
#include "tools/soundgen/WavWriter.h"

namespace {

using SoundGen::SoundBuffer;
using SoundGen::SoundCatalog;

/// Every clip of the catalogue, rendered once for all the tests.
const std::vector<SoundBuffer>& Rendered() {
    // Rendering happens on the first call and the result lives until the program ends, so the
    // returned reference stays valid.
    static const std::vector<SoundBuffer> rendered = [] {
        std::vector<SoundBuffer> out;
        for (const auto& clip : SoundCatalog::Clips())
            out.push_back(clip.render());
        return out;
    }();
    return rendered;
}

float LargestStep(std::span<const float> s) {
    float largest = 0.0f;
    for (std::size_t i = 1; i < s.size(); ++i)
        largest = std::max(largest, std::abs(s[i] - s[i - 1]));
    return largest;
}

// Squares are summed in double, because in a long clip a float sum would lose the small ones.
// Needs at least one sample; an empty span would give 0 / 0.
float Rms(std::span<const float> s) {
    double sum = 0.0;
    for (float v : s)
        sum += static_cast<double>(v) * v;
    return static_cast<float>(std::sqrt(sum / static_cast<double>(s.size())));
}

TEST(SoundBufferTest, ALoopWrapsWhatFallsPastItsEndAndAOneShotDropsIt) {
    struct Case {
        bool looping;
        std::vector<float> expected;
    };
    const Case cases[] = {{true, {0.5f, 0.25f, 0.0f, 1.0f}}, {false, {0.0f, 0.0f, 0.0f, 1.0f}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.looping ? "loop" : "one-shot");
        // One second at rate 4 is four samples, so in a loop index 4 wraps to 0 and 9 to 1. Adding
        // 0 at -1 changes no sample whether it is wrapped or dropped; it only shows that a
        // negative index is accepted.
        SoundBuffer buffer(4, 1.0, c.looping);
        buffer.Add(3, 1.0f);
        buffer.Add(4, 0.5f);
        buffer.Add(9, 0.25f);
        buffer.Add(-1, 0.0f);
        EXPECT_EQ(std::vector<float>(buffer.Samples().begin(), buffer.Samples().end()), c.expected);
    }
}

TEST(SoundBufferTest, AnEchoInALoopRingsOnRoundTheSeam) {
    // A delay of 0.4 s at 10 samples a second is 4 samples. The first echo comes at full level and
    // the one after it at half.
    SoundBuffer loop(10, 1.0, true);
    loop.Add(8, 1.0f);
    loop.Echo(0.4, 0.5f, 1.0f);
    // The echo of sample 8 falls at 12, that is 2 in the next pass, and its own echo at 6.
    EXPECT_FLOAT_EQ(loop.Samples()[2], 1.0f);
    EXPECT_FLOAT_EQ(loop.Samples()[6], 0.5f);
    EXPECT_FLOAT_EQ(loop.Samples()[8], 1.0f);

    // Without a loop, index 12 lies past the 10 samples and is dropped, so sample 2 stays silent.
    SoundBuffer once(10, 1.0, false);
    once.Add(8, 1.0f);
    once.Echo(0.4, 0.5f, 1.0f);
    EXPECT_FLOAT_EQ(once.Samples()[2], 0.0f);
}

TEST(SoundBufferTest, NormaliseScalesToThePeakAndLeavesSilenceAlone) {
    // The peak is the largest magnitude, here 0.5 from the negative sample, so the factor is 0.8 /
    // 0.5 = 1.6 and 0.25 becomes 0.4.
    SoundBuffer sound(4, 1.0, false);
    sound.Add(1, -0.5f);
    sound.Add(2, 0.25f);
    sound.Normalize(0.8f);
    EXPECT_FLOAT_EQ(sound.Samples()[1], -0.8f);
    EXPECT_FLOAT_EQ(sound.Samples()[2], 0.4f);

    // A peak of 0 gives no factor to scale by, so the samples have to stay 0.
    SoundBuffer silence(4, 1.0, false);
    silence.Normalize(0.8f);
    EXPECT_EQ(silence.Peak(), 0.0f);
}

TEST(WavWriterTest, WritesSixteenBitMonoPcmThatTheMixerDecodes) {
    SoundBuffer sound(22050, 0.1, false);
    sound.Add(0, 0.5f);
    sound.Add(1, -1.5f);  // clipped
    sound.Add(2, 1.0f);
    const std::vector<std::uint8_t> wav = SoundGen::WavWriter::Encode(sound);
    ASSERT_EQ(wav.size(), 44 + sound.Size() * 2);

    // 0.1 s at 22050 is 2205 samples of 2 bytes, after a 44-byte header. The reads follow the
    // order of the header's fields and stop at the first that fails.
    Base::ByteReader r(wav);
    std::string riff, wave, fmt, data;
    std::uint32_t riffSize = 0, fmtSize = 0, rate = 0, byteRate = 0, dataSize = 0;
    std::uint16_t format = 0, channels = 0, blockAlign = 0, bits = 0;
    std::int16_t s0 = 0, s1 = 0, s2 = 0;
    ASSERT_TRUE(r.ReadString(4, riff) && r.ReadUInt32(riffSize) && r.ReadString(4, wave) &&
                r.ReadString(4, fmt) && r.ReadUInt32(fmtSize) && r.ReadUInt16(format) &&
                r.ReadUInt16(channels) && r.ReadUInt32(rate) && r.ReadUInt32(byteRate) &&
                r.ReadUInt16(blockAlign) && r.ReadUInt16(bits) && r.ReadString(4, data) &&
                r.ReadUInt32(dataSize) && r.ReadInt16(s0) && r.ReadInt16(s1) && r.ReadInt16(s2));
    EXPECT_EQ(riff, "RIFF");
    EXPECT_EQ(riffSize, wav.size() - 8);
    EXPECT_EQ(wave, "WAVE");
    EXPECT_EQ(fmt, "fmt ");
    EXPECT_EQ(fmtSize, 16u);
    EXPECT_EQ(format, 1);
    EXPECT_EQ(channels, 1);
    EXPECT_EQ(rate, 22050u);
    EXPECT_EQ(byteRate, 44100u);
    EXPECT_EQ(blockAlign, 2);
    EXPECT_EQ(bits, 16);
    EXPECT_EQ(data, "data");
    EXPECT_EQ(dataSize, sound.Size() * 2);
    // The scale is 32767: 0.5 gives 16383.5, rounded to 16384, and -1.5 is clipped to -1, which
    // gives -32767 and not -32768.
    EXPECT_EQ(s0, 16384);
    EXPECT_EQ(s1, -32767);
    EXPECT_EQ(s2, 32767);

    Audio::Mixer::SetForceSilent(true);
    ASSERT_TRUE(Audio::Mixer::Acquire());
    {
        // The inner block destroys the clip before the mixer is released.
        Audio::AudioClip clip("test.wav", wav);
        EXPECT_NE(clip.Sound(), nullptr);
        EXPECT_NE(clip.Music(), nullptr);
    }
    Audio::Mixer::Release();
}

TEST(SoundCatalogTest, EveryClipIsAudibleWithinFullScaleAndHasAFileOfItsOwn) {
    const auto& clips = SoundCatalog::Clips();
    for (std::size_t i = 0; i < clips.size(); ++i) {
        SCOPED_TRACE(clips[i].file);
        const SoundBuffer& sound = Rendered()[i];
        EXPECT_TRUE(std::all_of(sound.Samples().begin(), sound.Samples().end(),
                                [](float s) { return std::isfinite(s); }));
        EXPECT_LE(sound.Peak(), 0.9f);
        EXPECT_GE(sound.Peak(), 0.4f);
        EXPECT_GE(Rms(sound.Samples()), 0.05f);
        EXPECT_TRUE(clips[i].file.starts_with("Audio/") && clips[i].file.ends_with(".wav"));
        for (std::size_t j = 0; j < i; ++j)
            EXPECT_NE(clips[i].file, clips[j].file);
    }
}

TEST(SoundCatalogTest, MusicLoopsWithoutASeamAndSoundsStartAtOnceAndEndInSilence) {
    const auto& clips = SoundCatalog::Clips();
    for (std::size_t i = 0; i < clips.size(); ++i) {
        SCOPED_TRACE(clips[i].file);
        const SoundBuffer& sound = Rendered()[i];
        const auto s = sound.Samples();
        // The path decides which rules apply: music has to loop, and any other clip has to be a
        // one-shot.
        if (clips[i].file.starts_with("Audio/Music/")) {
            ASSERT_TRUE(sound.IsLooping());
            EXPECT_GE(sound.Seconds(), 20.0);
            EXPECT_LE(sound.Seconds(), 40.0);
            // Going from the last sample back to the first is no bigger a step than the music takes itself.
            EXPECT_LE(std::abs(s.front() - s.back()), LargestStep(s) * 0.5f);
            // Loud all through: no silent gap at either end of the loop.
            const std::size_t second = static_cast<std::size_t>(sound.SampleRate());
            EXPECT_GE(Rms(s.first(second)), 0.05f);
            EXPECT_GE(Rms(s.last(second)), 0.05f);
        } else {
            ASSERT_FALSE(sound.IsLooping());
            EXPECT_LE(sound.Seconds(), 3.0);
            const std::size_t firstMs = static_cast<std::size_t>(sound.SampleRate() / 50);
            // A fiftieth of the sample rate is 20 ms. Within it the sound must reach a twentieth
            // of its peak, yet the first and last samples must be close to 0, since a jump from or
            // to silence is heard as a click.
            float early = 0.0f;
            for (float v : s.first(firstMs))
                early = std::max(early, std::abs(v));
            EXPECT_GE(early, sound.Peak() * 0.05f) << "silent for its first 20 ms";
            EXPECT_LE(std::abs(s.front()), 0.01f);
            EXPECT_LE(std::abs(s.back()), 0.001f);
        }
    }
}

}  // namespace
