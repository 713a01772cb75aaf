/*
 * Renders three looping tracks from tables of chords. Each track describes its tempo and bars in a
 * Loop, takes a buffer exactly that long, adds pads, bass, plucks and bells to it, and ends with
 * Finish. Notes are mixed by adding, so the instruments may come in any order, but Finish has to
 * come last because its echo, filter and scaling only reach what is already in the buffer.
 * Positions are worked out in bars and beats and turned into seconds through the Loop.
 */
#include "tools/soundgen/MusicTracks.h"

#include <cstddef>
#include <vector>

#include "tools/soundgen/Instruments.h"

namespace SoundGen::MusicTracks {
namespace {

using Instruments::NoteFrequency;

/// One bar's harmony: the bass note and the chord tones (note numbers), lowest first.
struct Chord {
    // Some tracks add 7 to this for the fifth above, so 36 is answered by 43.
    int bass;
    // Never empty: Arpeggio takes the first tone and Studio the last, while Celebration reads the
    // first three.
    std::vector<int> tones;
};

/// A tune note: where in the track (in beats), its pitch and how many beats it is held.
struct TuneNote {
    // Counted from the start of the loop, not of the bar: beat 16 opens the fifth bar.
    double beat;
    int note;
    double beats;
};

/// The tempo and the bars of a loop.
struct Loop {
    double beatsPerMinute;
    std::vector<Chord> bars;

    // Seconds per beat: 0.6 at 100 beats a minute.
    double Beat() const { return 60.0 / beatsPerMinute; }
    // Four beats to a bar is also assumed by Arpeggio and by the tunes built in Studio and
    // Celebration, so another metre means changing those too.
    double Bar() const { return Beat() * 4.0; }
    double Seconds() const { return Bar() * static_cast<double>(bars.size()); }
    // The length is a whole number of bars, so a tail that wraps lands in time with the first bar.
    // Garden has 16 bars of 2.4 s, which is 38.4 s or 846720 samples.
    SoundBuffer MakeBuffer() const { return SoundBuffer(SampleRate, Seconds(), true); }
};

void PadChords(SoundBuffer& out, const Loop& loop, float gain) {
    for (std::size_t bar = 0; bar < loop.bars.size(); ++bar) {
        // Held a little past the bar, so each chord melts into the next.
        for (int note : loop.bars[bar].tones)
            Instruments::Pad(out, bar * loop.Bar(), NoteFrequency(note), loop.Bar() + 0.6, gain);
    }
}

/// Plucks through the chord tones (and the lowest an octave up) along `pattern`, one per `step` beats.
void Arpeggio(SoundBuffer& out, const Loop& loop, const std::vector<int>& pattern, double step, int octaves,
              float gain, double ring) {
    // The pattern starts afresh in each bar. A step of 0.5 gives 8 plucks; one that does not
    // divide 4 is rounded down and leaves a gap at the bar's end.
    const int perBar = static_cast<int>(4.0 / step);
    for (std::size_t bar = 0; bar < loop.bars.size(); ++bar) {
        std::vector<int> tones = loop.bars[bar].tones;
        // {60, 64, 67} becomes {60, 64, 67, 72}, so pattern entry 3 is the octave. In a chord of
        // four tones entry 3 is its own top tone, and the octave sits at 4.
        tones.push_back(tones.front() + 12);
        for (int i = 0; i < perBar; ++i) {
            // A pattern shorter than the bar repeats, and an entry past the last tone wraps to the
            // lowest. The pattern must not be empty, as its size is a divisor here.
            const int tone = tones[static_cast<std::size_t>(pattern[i % pattern.size()]) % tones.size()];
            const double at = bar * loop.Bar() + i * step * loop.Beat();
            Instruments::Pluck(out, at, NoteFrequency(tone + 12 * octaves), ring, gain);
        }
    }
}

// Each bell gets 0.9 s beyond its written beats to ring. Garden's last note starts at 37.8 s and
// lasts 1.5 s, so its final 0.9 s sounds over the start of the loop.
void Tune(SoundBuffer& out, const Loop& loop, const std::vector<TuneNote>& tune, float gain) {
    for (const TuneNote& n : tune)
        Instruments::Bell(out, n.beat * loop.Beat(), NoteFrequency(n.note), n.beats * loop.Beat() + 0.9,
                          gain);
}

// The echo comes before the filter so that its repeats are softened too, and the scaling comes
// last because both change the peak. The gains given to the instruments therefore only set their
// balance against each other.
void Finish(SoundBuffer& out, double echoDelay, float feedback, float mix) {
    out.Echo(echoDelay, feedback, mix);
    out.LowPass(7000.0);
    out.Normalize(0.8f);
}

}  // namespace

SoundBuffer Garden() {
    const Loop loop{100.0,
                    {{36, {60, 64, 67}},
                     {43, {59, 62, 67}},
                     {45, {60, 64, 69}},
                     {40, {59, 64, 67}},
                     {41, {60, 65, 69}},
                     {36, {60, 64, 67}},
                     {38, {62, 65, 69}},
                     {43, {59, 62, 65, 67}},
                     {45, {60, 64, 69}},
                     {40, {59, 64, 67}},
                     {41, {60, 65, 69}},
                     {36, {60, 64, 67}},
                     {38, {62, 65, 69}},
                     {40, {59, 64, 67}},
                     {41, {60, 65, 69}},
                     {43, {59, 62, 67}}}};
    SoundBuffer out = loop.MakeBuffer();
    PadChords(out, loop, 0.10f);
    for (std::size_t bar = 0; bar < loop.bars.size(); ++bar) {
        const int root = loop.bars[bar].bass;
        Instruments::Bass(out, bar * loop.Bar(), NoteFrequency(root), loop.Beat() * 1.8, 0.32f);
        // The fifth answers on the third beat; at 1.8 beats each, the two notes stop just short of
        // one another.
        Instruments::Bass(out, bar * loop.Bar() + 2 * loop.Beat(), NoteFrequency(root + 7), loop.Beat() * 1.8,
                          0.26f);
    }
    Arpeggio(out, loop, {0, 1, 2, 3, 2, 1, 0, 1}, 0.5, 0, 0.13f, 0.7);
    // The notes follow on without a gap and add up to 64 beats, the length of the 16 bars.
    const std::vector<TuneNote> tune = {
        {0, 76, 2},  {2, 79, 2},  {4, 74, 3},  {7, 71, 1},  {8, 72, 2},  {10, 76, 2}, {12, 71, 4},
        {16, 69, 1}, {17, 72, 1}, {18, 77, 2}, {20, 76, 2}, {22, 79, 1}, {23, 76, 1}, {24, 74, 2},
        {26, 77, 2}, {28, 74, 2}, {30, 71, 2}, {32, 81, 2}, {34, 76, 2}, {36, 79, 2}, {38, 76, 2},
        {40, 77, 1}, {41, 81, 1}, {42, 84, 2}, {44, 79, 3}, {47, 76, 1}, {48, 77, 2}, {50, 74, 2},
        {52, 76, 2}, {54, 79, 2}, {56, 81, 2}, {58, 77, 2}, {60, 79, 2}, {62, 74, 1}, {63, 71, 1}};
    Tune(out, loop, tune, 0.2f);
    Finish(out, loop.Beat() * 0.75, 0.35f, 0.25f);
    return out;
}

SoundBuffer Studio() {
    const Loop loop{72.0,
                    {{41, {60, 64, 65, 69}},
                     {45, {60, 64, 67, 69}},
                     {46, {62, 65, 69, 70}},
                     {36, {60, 64, 67, 72}},
                     {41, {60, 64, 65, 69}},
                     {38, {60, 62, 65, 69}},
                     {43, {62, 65, 67, 70}},
                     {36, {60, 64, 67, 70}}}};
    SoundBuffer out = loop.MakeBuffer();
    PadChords(out, loop, 0.08f);
    for (std::size_t bar = 0; bar < loop.bars.size(); ++bar)
        Instruments::Bass(out, bar * loop.Bar(), NoteFrequency(loop.bars[bar].bass), loop.Bar() * 0.95,
                          0.28f);
    Arpeggio(out, loop, {0, 1, 2, 3}, 1.0, 1, 0.1f, 1.4);
    std::vector<TuneNote> tune;
    // Every second bar gets one note, the chord's top tone an octave up: 81 at beat 0, then 82 at
    // beat 8.
    for (std::size_t bar = 0; bar < loop.bars.size(); bar += 2)
        tune.push_back({bar * 4.0, loop.bars[bar].tones.back() + 12, 3.0});
    Tune(out, loop, tune, 0.1f);
    Finish(out, loop.Beat() * 0.75, 0.4f, 0.3f);
    return out;
}

SoundBuffer Celebration() {
    const Loop loop{112.0,
                    {{43, {59, 62, 67}},
                     {38, {57, 62, 66}},
                     {40, {59, 64, 67}},
                     {36, {60, 64, 67}},
                     {43, {59, 62, 67}},
                     {35, {59, 62, 66}},
                     {36, {60, 64, 67}},
                     {38, {57, 62, 66}},
                     {36, {60, 64, 67}},
                     {38, {57, 62, 66}}}};
    SoundBuffer out = loop.MakeBuffer();
    PadChords(out, loop, 0.07f);
    for (std::size_t bar = 0; bar < loop.bars.size(); ++bar) {
        const int root = loop.bars[bar].bass;
        for (int beat = 0; beat < 4; ++beat) {
            // Root and fifth alternate: 43, 50, 43, 50 in the first bar.
            const int note = beat % 2 == 0 ? root : root + 7;
            Instruments::Bass(out, bar * loop.Bar() + beat * loop.Beat(), NoteFrequency(note),
                              loop.Beat() * 0.5, 0.26f);
        }
    }
    Arpeggio(out, loop, {0, 2, 1, 3, 2, 1, 3, 2}, 0.5, 1, 0.1f, 0.45);
    std::vector<TuneNote> tune;
    for (std::size_t bar = 0; bar < loop.bars.size(); ++bar) {
        const std::vector<int>& tones = loop.bars[bar].tones;
        const double at = bar * 4.0;
        // The four notes fill the bar (1 + 0.5 + 0.5 + 2 beats). The first chord {59, 62, 67}
        // gives 79, 74, 79, 83.
        tune.push_back({at, tones[2] + 12, 1.0});
        tune.push_back({at + 1.0, tones[1] + 12, 0.5});
        tune.push_back({at + 1.5, tones[2] + 12, 0.5});
        tune.push_back({at + 2.0, tones[0] + 24, 2.0});
    }
    Tune(out, loop, tune, 0.14f);
    // Falls on the first, fifth and ninth of the ten bars.
    for (std::size_t bar = 0; bar < loop.bars.size(); bar += 4) {
        for (int note : loop.bars[bar].tones)
            Instruments::Brass(out, bar * loop.Bar(), NoteFrequency(note), loop.Beat() * 0.9, 0.09f);
    }
    Finish(out, loop.Beat() * 0.75, 0.3f, 0.2f);
    return out;
}

}  // namespace SoundGen::MusicTracks
