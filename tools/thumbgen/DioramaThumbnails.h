#pragma once

#include <filesystem>
#include <string>

#include "platform/base/Result.h"
#include "tools/thumbgen/ThumbnailPair.h"

namespace ThumbGen {

class ThumbnailStudio;

/// The thumbnails of a diorama, made from its scene folder as the game shows it: the scene loaded beside
/// the studio's, seen from its control camera's starting pitch and yaw over its background colour, once
/// with every object and structure not coloured, once finished (everything coloured and the finished
/// diorama's objects shown). The scene is unloaded again afterwards.
class DioramaThumbnails {
public:
    /// Frames run for the finished diorama's objects to come out.
    static constexpr int FinishFrames = 30;

    /// `sceneFilePath` is the scene's asset path in its bundle ("DynamicAssets/Bundle<id>_Diorama/
    /// Diorama<id>.json"); `sceneFolder` holds that bundle's files.
    static Base::Result<ThumbnailPair> Render(ThumbnailStudio& studio,
                                              const std::filesystem::path& sceneFolder,
                                              const std::string& sceneFilePath, int size);
};

}  // namespace ThumbGen
