#pragma once

#include "tools/soundgen/SoundBuffer.h"

/// The game's music: gentle loops of a few chords with soft envelopes, rendered as seamless loops.
namespace SoundGen::MusicTracks {

constexpr int SampleRate = 22050;

/// Lobby and diorama: an easy major progression with an arpeggio and a bell tune, 16 bars at 100 beats a
/// minute.
SoundBuffer Garden();
/// Colouring: slow seventh chords with a quiet arpeggio, calm enough to concentrate to, 8 bars at 72.
SoundBuffer Studio();
/// A diorama's completion event: brighter and bouncier, with brass on the downbeats, 10 bars at 112.
SoundBuffer Celebration();

}  // namespace SoundGen::MusicTracks
