/*
 * Builds each effect in a one-shot buffer: instruments are layered from time zero or at small
 * offsets, some clips get an echo or a filter, and Finish fades and scales the result. The length
 * passed to OneShot has to leave room for tails and echoes, because whatever falls past it is
 * dropped and Echo does not lengthen the buffer.
 */
#include "tools/soundgen/SoundEffects.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <utility>

#include "tools/soundgen/Instruments.h"

namespace SoundGen::SoundEffects {
namespace {

using Instruments::NoteFrequency;

SoundBuffer OneShot(double seconds) {
    return SoundBuffer(SampleRate, seconds, false);
}

// Fades the last 50 ms, or the last fifth of a clip shorter than 0.25 s, so the 0.09 s Click loses
// only 18 ms. The scaling follows the fade, so the peak is met even if the loudest sample lay in
// the faded part.
SoundBuffer Finish(SoundBuffer out, float peak) {
    out.FadeOut(std::min(0.05, out.Seconds() * 0.2));
    out.Normalize(peak);
    return out;
}

}  // namespace

SoundBuffer Click() {
    SoundBuffer out = OneShot(0.09);
    Instruments::Noise(out, 0.0, 0.012, 4000.0, 0.5f, 7u);
    Instruments::Marimba(out, 0.0, 1760.0, 0.06, 0.6f);
    Instruments::Glide(out, 0.0, 900.0, 700.0, 0.05, 0.4f);
    return Finish(std::move(out), 0.7f);
}

SoundBuffer Pop() {
    SoundBuffer out = OneShot(0.16);
    Instruments::Glide(out, 0.0, 420.0, 980.0, 0.09, 0.9f);
    Instruments::Noise(out, 0.0, 0.01, 3000.0, 0.15f, 11u);
    return Finish(std::move(out), 0.75f);
}

SoundBuffer SoftPop() {
    SoundBuffer out = OneShot(0.1);
    Instruments::Glide(out, 0.0, 560.0, 1040.0, 0.06, 0.7f);
    return Finish(std::move(out), 0.5f);
}

SoundBuffer Boom() {
    SoundBuffer out = OneShot(0.9);
    Instruments::Glide(out, 0.0, 170.0, 48.0, 0.55, 1.0f);
    // A gain above 1 does no harm here: samples are floats, and Finish brings the whole mix down
    // to a peak of 0.85.
    Instruments::Noise(out, 0.0, 0.45, 900.0, 1.6f, 23u);
    Instruments::Glide(out, 0.0, 620.0, 1200.0, 0.05, 0.3f);
    // Softens all three layers together, and runs before Finish because filtering changes the
    // peak.
    out.LowPass(2500.0);
    return Finish(std::move(out), 0.85f);
}

SoundBuffer Sparkle() {
    SoundBuffer out = OneShot(1.3);
    const std::array<int, 6> notes = {84, 88, 91, 96, 100, 103};
    // The last bell starts at 0.30 s and is held until 1.0 s, which leaves 0.3 s for echoes.
    for (std::size_t i = 0; i < notes.size(); ++i)
        Instruments::Bell(out, i * 0.06, NoteFrequency(notes[i]), 0.7, 0.5f);
    Instruments::Noise(out, 0.0, 0.5, 9000.0, 0.05f, 31u);
    // The first repeat comes in at 0.3 of the dry sound, the second at 0.3 * 0.3 = 0.09.
    out.Echo(0.11, 0.3f, 0.3f);
    return Finish(std::move(out), 0.7f);
}

SoundBuffer Chime() {
    SoundBuffer out = OneShot(1.2);
    Instruments::Bell(out, 0.0, NoteFrequency(79), 0.9, 0.6f);
    Instruments::Bell(out, 0.13, NoteFrequency(86), 1.0, 0.6f);
    out.Echo(0.18, 0.25f, 0.2f);
    return Finish(std::move(out), 0.7f);
}

SoundBuffer Fanfare() {
    SoundBuffer out = OneShot(2.6);
    Instruments::Brass(out, 0.0, NoteFrequency(67), 0.12, 0.5f);
    Instruments::Brass(out, 0.13, NoteFrequency(72), 0.12, 0.5f);
    Instruments::Brass(out, 0.26, NoteFrequency(76), 0.12, 0.5f);
    // The long note starts together with the chord and bass below it, after three short notes 0.13
    // s apart. They are held to 1.8 s, and the rest of the 2.6 s is for the tail.
    Instruments::Brass(out, 0.40, NoteFrequency(79), 1.4, 0.55f);
    for (int note : {60, 64, 67})
        Instruments::Brass(out, 0.40, NoteFrequency(note), 1.4, 0.3f);
    Instruments::Bass(out, 0.40, NoteFrequency(48), 1.4, 0.35f);
    const std::array<int, 4> sparkle = {84, 88, 91, 96};
    for (std::size_t i = 0; i < sparkle.size(); ++i)
        Instruments::Bell(out, 0.45 + i * 0.09, NoteFrequency(sparkle[i]), 0.9, 0.22f);
    out.Echo(0.16, 0.25f, 0.2f);
    return Finish(std::move(out), 0.8f);
}

SoundBuffer Knock() {
    SoundBuffer out = OneShot(0.35);
    Instruments::Marimba(out, 0.0, NoteFrequency(81), 0.3, 0.8f);
    // Only 8 ms long, so it colours the attack and leaves the ring to the bar.
    Instruments::Noise(out, 0.0, 0.008, 2500.0, 0.25f, 41u);
    return Finish(std::move(out), 0.7f);
}

SoundBuffer Arpeggio() {
    SoundBuffer out = OneShot(1.7);
    const std::array<int, 4> notes = {72, 76, 79, 84};
    for (std::size_t i = 0; i < notes.size(); ++i)
        Instruments::Bell(out, i * 0.09, NoteFrequency(notes[i]), 1.1, 0.45f);
    // The chord is held under the whole run, whose last bell enters at 0.27 s.
    for (int note : {60, 64, 67})
        Instruments::Pad(out, 0.0, NoteFrequency(note), 1.5, 0.25f);
    out.Echo(0.14, 0.25f, 0.2f);
    return Finish(std::move(out), 0.75f);
}

SoundBuffer Shimmer() {
    SoundBuffer out = OneShot(2.8);
    const std::array<int, 12> run = {72, 74, 76, 79, 81, 84, 86, 88, 91, 93, 96, 98};
    for (std::size_t i = 0; i < run.size(); ++i)
        Instruments::Bell(out, i * 0.065, NoteFrequency(run[i]), 0.8, 0.3f);
    // The chord enters while the run is still climbing (its last bell starts at 0.715 s) and lasts
    // until 2.7 s, just before the closing fade begins at 2.75 s.
    for (int note : {60, 64, 67, 72})
        Instruments::Pad(out, 0.3, NoteFrequency(note), 2.4, 0.3f);
    Instruments::Noise(out, 0.0, 1.2, 8000.0, 0.04f, 53u);
    out.Echo(0.2, 0.35f, 0.3f);
    return Finish(std::move(out), 0.8f);
}

}  // namespace SoundGen::SoundEffects
