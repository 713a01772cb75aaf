#pragma once

#include "platform/render/Image.h"

namespace ThumbGen {

/// The two pictures of one thumbnail: as it looks coloured in (complete) and before (not coloured).
struct ThumbnailPair {
    Render::Image colored;
    Render::Image notColored;
};

}  // namespace ThumbGen
