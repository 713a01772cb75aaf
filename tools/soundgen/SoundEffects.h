#pragma once

#include "tools/soundgen/SoundBuffer.h"

/// The game's short sounds, each a one-shot that starts at once and ends in silence.
namespace SoundGen::SoundEffects {

constexpr int SampleRate = 44100;

/// A soft button tick.
SoundBuffer Click();
/// A bright bubble pop: a voxel coloured by a tap.
SoundBuffer Pop();
/// A smaller, quieter pop for each voxel of a drag, which plays many times in a row.
SoundBuffer SoftPop();
/// A round, cushioned thump with a burst of air: the bomb.
SoundBuffer Boom();
/// A quick rising sparkle of bells: the magic fill.
SoundBuffer Sparkle();
/// Two bell notes: the hint.
SoundBuffer Chime();
/// A short brass fanfare over a major chord, with bells: an object coloured to the end.
SoundBuffer Fanfare();
/// A wooden knock: picking an object in a diorama.
SoundBuffer Knock();
/// A rising major arpeggio on bells over a soft chord: an object of a diorama completed.
SoundBuffer Arpeggio();
/// A shimmering run up a pentatonic scale into a held chord: a diorama's completion event.
SoundBuffer Shimmer();

}  // namespace SoundGen::SoundEffects
