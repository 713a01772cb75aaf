#pragma once

#include <optional>
#include <span>

#include "platform/math/Color32.h"
#include "platform/render/FontLibrary.h"
#include "platform/render/Image.h"
#include "platform/widgets/RichText.h"

namespace Render {

/// Renders a text whose runs have colours of their own into one picture: each run in its colour (a run
/// without one in `baseColor`), the coverage times the colour's alpha in the alpha channel. Lines break at
/// '\n' and, with a wrap width above 0, between words; each line is aligned within the block, as the
/// font library's plain texts are.
class RichTextRenderer {
public:
    static std::optional<Image> Render(FontLibrary& fonts, std::span<const Widgets::TextRun> runs,
                                       int pixelSize, int wrapWidth, HorizontalAlignment alignment,
                                       Engine::Color32 baseColor);
};

}  // namespace Render
