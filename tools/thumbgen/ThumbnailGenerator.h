#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "platform/base/Status.h"

namespace ThumbGen {

/// Renders the thumbnail pictures the content tables name, as the content pack takes them.
///
/// From `content`: tables/DioramaTable.json and tables/ColoringObjectTable.json, models/<Name>.vox for each
/// colouring object whose template file is named <Name>.json, and dioramas/<id>/ (each diorama's scene
/// folder, its files under the asset paths of its scene bundle). Into `out`: "<atlas path>/<sprite>.png"
/// for every sprite the tables name: a colouring object's complete sprite coloured and its incomplete one
/// not coloured (ColoringObjectThumbnails), a diorama's coloured sprite finished and its not-coloured one
/// not coloured (DioramaThumbnails). Rows with an empty atlas path have no thumbnail.
///
/// Before drawing anything it refuses an atlas path that is not a safe relative path in a folder, a sprite
/// name that is not one safe segment, a sprite named twice in one atlas, a missing model or scene folder
/// and a table that does not compile.
class ThumbnailGenerator {
public:
    struct Options {
        std::filesystem::path content;
        /// The application's resources as the build lays them out (its shaders and font).
        std::filesystem::path resources;
        std::filesystem::path out;
        /// When set, each atlas is also packed into "<atlas path>.spriteatlas" (and its page) under it, as
        /// the content pack packs it.
        std::filesystem::path atlases;
        int objectSize = 256;
        int dioramaSize = 384;
    };

    /// What was drawn (for the command's report).
    struct Report {
        int objects = 0;
        int dioramas = 0;
        std::vector<std::string> atlases;
    };

    static Base::Status Generate(const Options& options, Report* report = nullptr);
};

}  // namespace ThumbGen
