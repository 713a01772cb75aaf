#pragma once

#include <cstdint>

#include "tools/soundgen/SoundBuffer.h"

/// The voices the game's sounds are made of. Each adds one note to a buffer: `start` and `length` in
/// seconds (the note sounds for `length`, some ring on a little after it), `frequency` in Hz, `gain` its
/// loudness before the clip is normalised.
namespace SoundGen::Instruments {

/// Equal-tempered pitch of a note number (69 is A4, 440 Hz).
double NoteFrequency(int note);

/// A struck bell: a few slightly stretched partials, each dying away faster than the one below.
void Bell(SoundBuffer& buffer, double start, double frequency, double length, float gain);
/// A soft plucked string: harmonic partials with a quick attack and a decay that mellows the tone.
void Pluck(SoundBuffer& buffer, double start, double frequency, double length, float gain);
/// A warm held chord voice: three slightly detuned sines that swell in and fade out over `length`.
void Pad(SoundBuffer& buffer, double start, double frequency, double length, float gain);
/// A round bass note.
void Bass(SoundBuffer& buffer, double start, double frequency, double length, float gain);
/// A mellow brass note whose upper harmonics open after the attack, with a gentle vibrato.
void Brass(SoundBuffer& buffer, double start, double frequency, double length, float gain);
/// A wooden bar (the tuned partial a marimba bar has at about four times its pitch).
void Marimba(SoundBuffer& buffer, double start, double frequency, double length, float gain);
/// A sine sliding from one pitch to another over `length`, dying away as it goes (pops, thumps).
void Glide(SoundBuffer& buffer, double start, double from, double to, double length, float gain);
/// A burst of noise through a low-pass at `cutoff` Hz, dying away over `length`; `seed` picks the noise.
void Noise(SoundBuffer& buffer, double start, double length, double cutoff, float gain, std::uint32_t seed);

}  // namespace SoundGen::Instruments
