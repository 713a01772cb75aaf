#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "platform/base/Result.h"
#include "platform/base/Status.h"
#include "platform/engine/Texture2D.h"

namespace ContentPack {

/// Packs named pictures onto one atlas page and writes the atlas the engine loads (SpriteAtlas).
///
/// Placement is a shelf packer: pictures sorted by height (then width, then name), laid left to right in
/// rows. The page is as wide as the power of two from 64 up to `maxPageSize` that gives the least area, and
/// as high as its rows take (in steps of 4 pixels, at most `maxPageSize`). Each
/// picture keeps `padding` pixels free on every side, filled with its own edge pixels so that filtering
/// never reaches a neighbour, and fully transparent pixels take the colour of the drawn pixels beside them
/// so that soft edges do not darken when scaled.
class SpriteAtlasPacker {
public:
    struct Options {
        int maxPageSize = 2048;
        int padding = 2;
    };
    /// One source picture; the border (left, bottom, right, top, in pixels) marks what a sliced draw keeps.
    struct Input {
        std::string name;
        Engine::Texture2D picture;
        int border[4] = {0, 0, 0, 0};
    };
    /// Where a picture went: its rect on the page, from the top-left corner.
    struct Placement {
        std::string name;
        int x = 0, y = 0, width = 0, height = 0;
        int border[4] = {0, 0, 0, 0};
    };
    struct Packed {
        Engine::Texture2D page;
        std::vector<Placement> sprites;  ///< sorted by name
    };

    /// Packs the pictures; refuses an empty or duplicate name, an empty picture, a border larger than its
    /// picture, a picture larger than the page, and a set that does not fit on one page.
    static Base::Result<Packed> Pack(std::vector<Input> inputs, const Options& options);

    /// The atlas description of a packed page whose picture is the file `pageFile` beside it.
    static std::string Describe(const Packed& packed, const std::string& pageFile);

    /// Packs every PNG of a folder (names are the file names without ".png"; sub-folders are not read) into
    /// `output` (a ".spriteatlas" file) and its page (the same name with ".png"). The folder's optional
    /// "slices.json", {"name": {"left", "bottom", "right", "top"}}, gives the sliced borders; a name there
    /// without a picture is refused. Writes nothing unless everything packs.
    static Base::Status BuildFolder(const std::filesystem::path& folder, const std::filesystem::path& output,
                                    const Options& options);
};

}  // namespace ContentPack
