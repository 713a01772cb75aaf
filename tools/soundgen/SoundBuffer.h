#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace SoundGen {

/// Mono samples in [-1, 1] at a sample rate, mixed by adding. A looping buffer wraps what is written past
/// its end round to its start, so the tails of the last notes ring on into the next pass and the loop has
/// no seam; a one-shot buffer drops what falls past its end.
class SoundBuffer {
public:
    SoundBuffer(int sampleRate, double seconds, bool looping);

    int SampleRate() const { return sampleRate_; }
    bool IsLooping() const { return looping_; }
    std::size_t Size() const { return samples_.size(); }
    double Seconds() const { return static_cast<double>(samples_.size()) / sampleRate_; }
    std::span<const float> Samples() const { return samples_; }

    /// Adds a value at a sample index counted from the start (wrapped or dropped past the end).
    void Add(std::int64_t index, float value);

    /// Adds `length` seconds of a signal from `start` seconds on; `signal(t)` gives the value `t` seconds
    /// into it and is called in order of `t`, so it may keep state.
    template <class Signal>
    void Render(double start, double length, Signal&& signal) {
        const std::int64_t first = static_cast<std::int64_t>(start * sampleRate_ + 0.5);
        const std::int64_t count = static_cast<std::int64_t>(length * sampleRate_);
        for (std::int64_t i = 0; i < count; ++i)
            Add(first + i, static_cast<float>(signal(static_cast<double>(i) / sampleRate_)));
    }

    /// A feedback echo `delay` seconds apart, each repeat `feedback` times the one before, mixed in at
    /// `mix`. In a looping buffer the echoes wrap round as a steady state, so the seam stays clean.
    void Echo(double delay, float feedback, float mix);
    /// A one-pole low-pass at `cutoff` Hz (steady state in a looping buffer, as for the echo).
    void LowPass(double cutoff);
    /// Scales the samples so that the loudest is `peak`; a silent buffer stays silent.
    void Normalize(float peak);
    /// Fades the last `seconds` out to silence (one-shot buffers, so none ends in a click).
    void FadeOut(double seconds);
    float Peak() const;

private:
    int sampleRate_;
    bool looping_;
    std::vector<float> samples_;
};

}  // namespace SoundGen
