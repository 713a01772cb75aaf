#pragma once

#include <filesystem>
#include <string>

#include "platform/base/Result.h"
#include "tools/contentpack/VoxelModel.h"
#include "tools/thumbgen/ThumbnailPair.h"

namespace ThumbGen {

class ThumbnailStudio;

/// The thumbnails of a colouring object, made from its model as the game shows it: its template (as the
/// content pack writes it) placed and set up, then drawn with every face coloured and with every face not
/// coloured, the numbers greyed out wholly, on a transparent background.
class ColoringObjectThumbnails {
public:
    /// How the thumbnail rig looks at an object.
    static constexpr float Pitch = 45.0f;
    static constexpr float Yaw = 45.0f;

    /// `scratch` is an empty folder for the template's files; `name` a plain file name.
    static Base::Result<ThumbnailPair> Render(ThumbnailStudio& studio, const ContentPack::VoxelModel& model,
                                              const std::string& name, const std::filesystem::path& scratch,
                                              int size);
};

}  // namespace ThumbGen
