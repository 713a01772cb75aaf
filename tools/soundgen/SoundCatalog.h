#pragma once

#include <string>
#include <vector>

#include "tools/soundgen/SoundBuffer.h"

namespace SoundGen {

/// Every clip the game ships: its file under the resources folder and how it is made.
class SoundCatalog {
public:
    struct Clip {
        std::string file;  ///< "Audio/Music/Garden.wav"
        SoundBuffer (*render)();
    };

    static const std::vector<Clip>& Clips();
};

}  // namespace SoundGen
