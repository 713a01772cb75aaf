/*
 * Holds the mixing and the whole-buffer effects behind the clips. Instruments add samples one by
 * one, then Echo, LowPass, FadeOut and Normalize rework everything written so far, so they belong
 * after the last note. The looping flag decides whether Add wraps an index and whether the two
 * filters run a second pass.
 */
#include "tools/soundgen/SoundBuffer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace SoundGen {

// At least one sample is kept even for a length of zero, so Add never takes a remainder by zero.
SoundBuffer::SoundBuffer(int sampleRate, double seconds, bool looping)
    : sampleRate_(sampleRate),
      looping_(looping),
      samples_(static_cast<std::size_t>(std::max(1.0, std::round(seconds * sampleRate)))) {}

void SoundBuffer::Add(std::int64_t index, float value) {
    const auto size = static_cast<std::int64_t>(samples_.size());
    if (looping_) {
        index %= size;
        // The remainder keeps the sign of the index: with 100 samples, -1 stays -1 and becomes 99
        // here.
        if (index < 0)
            index += size;
    } else if (index < 0 || index >= size) {
        return;
    }
    samples_[static_cast<std::size_t>(index)] += value;
}

void SoundBuffer::Echo(double delay, float feedback, float mix) {
    const auto taps = static_cast<std::size_t>(std::max(1.0, std::round(delay * sampleRate_)));
    std::vector<float> line(taps, 0.0f);
    std::vector<float> wet(samples_.size(), 0.0f);
    // A loop runs twice: the first pass fills the delay line with the loop's own end, the second is kept.
    const int passes = looping_ ? 2 : 1;
    // Not reset between passes, so the second pass carries on in the delay line where the first
    // stopped.
    std::size_t at = 0;
    for (int pass = 0; pass < passes; ++pass) {
        for (std::size_t i = 0; i < samples_.size(); ++i) {
            // Read before the slot is overwritten, which makes the delay exactly `taps` samples.
            const float delayed = line[at];
            line[at] = samples_[i] + delayed * feedback;
            at = (at + 1) % taps;
            wet[i] = delayed;
        }
    }
    for (std::size_t i = 0; i < samples_.size(); ++i)
        samples_[i] += wet[i] * mix;
}

void SoundBuffer::LowPass(double cutoff) {
    // The share of the gap to the input closed per sample: about 0.86 for 7000 Hz at a rate of
    // 22050.
    const float a = static_cast<float>(1.0 - std::exp(-2.0 * std::numbers::pi * cutoff / sampleRate_));
    float y = 0.0f;
    std::vector<float> out(samples_.size());
    const int passes = looping_ ? 2 : 1;
    for (int pass = 0; pass < passes; ++pass) {
        for (std::size_t i = 0; i < samples_.size(); ++i) {
            y += a * (samples_[i] - y);
            out[i] = y;
        }
    }
    samples_ = std::move(out);
}

float SoundBuffer::Peak() const {
    float peak = 0.0f;
    for (float s : samples_)
        peak = std::max(peak, std::abs(s));
    return peak;
}

void SoundBuffer::Normalize(float peak) {
    const float loudest = Peak();
    if (loudest <= 0.0f)
        return;
    const float scale = peak / loudest;
    for (float& s : samples_)
        s *= scale;
}

void SoundBuffer::FadeOut(double seconds) {
    const auto count = std::min(samples_.size(), static_cast<std::size_t>(seconds * sampleRate_));
    if (count == 0)
        return;
    const std::size_t first = samples_.size() - count;
    for (std::size_t i = 0; i < count; ++i) {
        // Four samples are scaled by 9/16, 4/16, 1/16 and 0, so the last is exactly silent.
        const double x = static_cast<double>(count - i - 1) / static_cast<double>(count);
        samples_[first + i] *= static_cast<float>(x * x);
    }
}

}  // namespace SoundGen
