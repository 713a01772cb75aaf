/*
 * Synthesises notes, glides and noise by handing SoundBuffer::Render a function that gives the
 * sample at time t, with t taken as seconds since the sound began. Each function multiplies a
 * waveform by gain and by the AttackRelease envelope, which brings both ends to silence so they
 * don't click. The pitched struck sounds share Partials and differ only in their tables. Noise
 * alone carries values from one sample to the next, so its result depends on the order of the
 * calls.
 */
#include "tools/soundgen/Instruments.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace SoundGen::Instruments {
namespace {

constexpr double TwoPi = 2.0 * std::numbers::pi;

/// Rises over `attack`, holds, and falls to silence over `release` at the end of `length`.
double AttackRelease(double t, double length, double attack, double release) {
    // The attack is tested first, so the ramps join without a jump only while attack + release
    // fits in length. With length 1 and release 0.02, t = 0.99 gives 0.5.
    if (t < attack)
        return t / attack;
    const double untilEnd = length - t;
    return untilEnd < release ? std::max(0.0, untilEnd / release) : 1.0;
}

/// The sum of partials (ratio to the pitch, amplitude, decay time in seconds) with a short attack.
template <std::size_t N>
void Partials(SoundBuffer& buffer, double start, double frequency, double length, float gain,
              const std::array<std::array<double, 3>, N>& partials, double attack) {
    const double nyquist = buffer.SampleRate() / 2.0;
    buffer.Render(start, length, [&](double t) {
        double sum = 0.0;
        for (const auto& [ratio, amplitude, decay] : partials) {
            // A partial at or above half the sample rate would fold back as a false lower tone. At
            // 44100 Hz, a 5000 Hz marimba note keeps its 3.93 partial (19650 Hz) and drops the 9.2
            // one (46000 Hz).
            if (frequency * ratio >= nyquist)
                continue;
            sum += amplitude * std::exp(-t / decay) * std::sin(TwoPi * frequency * ratio * t);
        }
        return gain * sum * AttackRelease(t, length, attack, 0.02);
    });
}

}  // namespace

// MIDI numbering: 69 is A at 440 Hz and 12 steps double the pitch, so 81 gives 880 Hz.
double NoteFrequency(int note) {
    return 440.0 * std::pow(2.0, (note - 69) / 12.0);
}

// Ratios slightly off whole numbers give the metallic shimmer. Decays scale with length, so a
// longer note also rings longer.
void Bell(SoundBuffer& buffer, double start, double frequency, double length, float gain) {
    const double d = length;
    Partials<5>(buffer, start, frequency, length, gain,
                {{{1.0, 1.0, d * 0.45},
                  {2.01, 0.45, d * 0.25},
                  {3.02, 0.2, d * 0.15},
                  {4.2, 0.1, d * 0.08},
                  {5.43, 0.05, d * 0.05}}},
                0.002);
}

// Whole-number ratios fuse into one pitch, and the upper ones die first, so the tone mellows as it
// fades.
void Pluck(SoundBuffer& buffer, double start, double frequency, double length, float gain) {
    const double d = length;
    Partials<6>(buffer, start, frequency, length, gain,
                {{{1.0, 1.0, d * 0.4},
                  {2.0, 0.5, d * 0.22},
                  {3.0, 0.25, d * 0.14},
                  {4.0, 0.12, d * 0.1},
                  {5.0, 0.06, d * 0.07},
                  {6.0, 0.03, d * 0.05}}},
                0.004);
}

void Marimba(SoundBuffer& buffer, double start, double frequency, double length, float gain) {
    const double d = length;
    Partials<3>(buffer, start, frequency, length, gain,
                {{{1.0, 1.0, d * 0.3}, {3.93, 0.35, d * 0.06}, {9.2, 0.08, d * 0.02}}}, 0.001);
}

void Pad(SoundBuffer& buffer, double start, double frequency, double length, float gain) {
    // The two shares add up to at most 0.85 of the length, so the ramps never overlap, however
    // short the note.
    const double attack = std::min(0.9, length * 0.35);
    const double release = std::min(1.4, length * 0.5);
    buffer.Render(start, length, [&](double t) {
        const double detune = 0.0035;  // about six cents either way
        // The phase offsets keep the three voices from starting in step. At 440 Hz each outer
        // voice beats against the middle one about 1.5 times a second.
        double sum = std::sin(TwoPi * frequency * t) +
                     0.7 * std::sin(TwoPi * frequency * (1 + detune) * t + 1.0) +
                     0.7 * std::sin(TwoPi * frequency * (1 - detune) * t + 2.0) +
                     0.12 * std::sin(TwoPi * frequency * 2.0 * t);
        const double swell = AttackRelease(t, length, attack, release);
        return gain * sum * swell * swell / 2.5;
    });
}

void Bass(SoundBuffer& buffer, double start, double frequency, double length, float gain) {
    buffer.Render(start, length, [&](double t) {
        const double body = std::sin(TwoPi * frequency * t) + 0.3 * std::sin(TwoPi * frequency * 2.0 * t);
        const double level = 0.65 + 0.35 * std::exp(-t / 0.12);
        return gain * body * level * AttackRelease(t, length, 0.01, std::min(0.15, length * 0.3));
    });
}

void Brass(SoundBuffer& buffer, double start, double frequency, double length, float gain) {
    const double nyquist = buffer.SampleRate() / 2.0;
    const double vibratoRate = 5.0;
    buffer.Render(start, length, [&](double t) {
        // Vibrato fades in after the attack; the phase is the integral of the wavering pitch.
        const double depth = 0.004 * std::clamp((t - 0.15) / 0.3, 0.0, 1.0);
        // Dividing by vibratoRate makes depth the relative pitch swing: at full depth, 440 Hz
        // wavers by about 1.8 Hz either way.
        const double phase = TwoPi * frequency * t +
                             depth * frequency / vibratoRate * (1.0 - std::cos(TwoPi * vibratoRate * t));
        const double open = 1.0 - std::exp(-t / 0.05);
        double sum = 0.0;
        for (int n = 1; n <= 8; ++n) {
            if (frequency * n >= nyquist)
                break;
            // Higher harmonics open later: at t = 0.05, open is 0.63, which leaves the second at
            // 0.63 but the eighth at 0.16.
            const double brightness = n == 1 ? 1.0 : std::pow(open, n * 0.5);
            sum += brightness / n * std::sin(n * phase);
        }
        return gain * sum * AttackRelease(t, length, 0.03, std::min(0.12, length * 0.3)) / 2.0;
    });
}

// Both pitches must be above zero, since the sweep is computed from the logarithm of their ratio.
void Glide(SoundBuffer& buffer, double start, double from, double to, double length, float gain) {
    const double ratio = to / from;
    const double logRatio = std::log(ratio);
    buffer.Render(start, length, [&](double t) {
        // Pitch from * ratio^(t/length); its integral gives the phase.
        const double x = t / length;
        // Equal pitches would divide zero by zero, so a nearly flat glide uses the plain sine
        // phase.
        const double phase = std::abs(logRatio) < 1e-9
                                 ? TwoPi * from * t
                                 : TwoPi * from * length * (std::pow(ratio, x) - 1.0) / logRatio;
        return gain * std::sin(phase) * std::exp(-4.0 * x) * AttackRelease(t, length, 0.002, 0.01);
    });
}

void Noise(SoundBuffer& buffer, double start, double length, double cutoff, float gain, std::uint32_t seed) {
    // Xorshift never leaves zero, so seed 0 is replaced and sounds the same as seed 1.
    std::uint32_t state = seed ? seed : 1u;
    // Smoothing factor of a one-pole low-pass: a lower cutoff gives a smaller step towards each
    // new white value, and so a duller sound.
    const double a = 1.0 - std::exp(-TwoPi * cutoff / buffer.SampleRate());
    double low = 0.0;
    buffer.Render(start, length, [&](double t) {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        const double white = static_cast<double>(state) / 2147483648.0 - 1.0;
        low += a * (white - low);
        return gain * low * std::exp(-5.0 * t / length) * AttackRelease(t, length, 0.001, 0.01);
    });
}

}  // namespace SoundGen::Instruments
