/*
 * Pairs each output path with the function that renders it, so a new clip needs an entry here to
 * be written by the tool.
 */
#include "tools/soundgen/SoundCatalog.h"

#include "tools/soundgen/MusicTracks.h"
#include "tools/soundgen/SoundEffects.h"

namespace SoundGen {

const std::vector<SoundCatalog::Clip>& SoundCatalog::Clips() {
    // Built on the first call and shared afterwards. Listing a clip renders nothing, since only
    // the function's address is stored; the paths are relative because main joins them to its
    // output folder.
    static const std::vector<Clip> clips = {
        {"Audio/Music/Garden.wav", MusicTracks::Garden},
        {"Audio/Music/Studio.wav", MusicTracks::Studio},
        {"Audio/Music/Celebration.wav", MusicTracks::Celebration},
        {"Audio/Sounds/Click.wav", SoundEffects::Click},
        {"Audio/Sounds/Pop.wav", SoundEffects::Pop},
        {"Audio/Sounds/SoftPop.wav", SoundEffects::SoftPop},
        {"Audio/Sounds/Boom.wav", SoundEffects::Boom},
        {"Audio/Sounds/Sparkle.wav", SoundEffects::Sparkle},
        {"Audio/Sounds/Chime.wav", SoundEffects::Chime},
        {"Audio/Sounds/Fanfare.wav", SoundEffects::Fanfare},
        {"Audio/Sounds/Knock.wav", SoundEffects::Knock},
        {"Audio/Sounds/Arpeggio.wav", SoundEffects::Arpeggio},
        {"Audio/Sounds/Shimmer.wav", SoundEffects::Shimmer},
    };
    return clips;
}

}  // namespace SoundGen
