#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "platform/math/Math.h"
#include "platform/render/Image.h"

typedef struct _TTF_Font TTF_Font;

namespace Render {

enum class HorizontalAlignment { Left, Center, Right };

/// One TrueType font file opened at every pixel size asked for. Needs no GL context, so layout code can
/// measure texts anywhere.
class FontLibrary {
public:
    explicit FontLibrary(std::filesystem::path fontFile);
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    /// The font shipped with the application (resources "Fonts/DejaVuSans.ttf").
    static std::filesystem::path DefaultFontFile();

    const std::filesystem::path& File() const { return file_; }
    /// The font at a pixel size (clamped to 1..512), opened on first use; null with an error line when the
    /// file cannot be read.
    TTF_Font* Font(int pixelSize);
    /// Distance between two baselines at a size.
    int LineHeight(int pixelSize);

    /// UTF-8 text drawn white, its coverage in the alpha channel. Lines break at '\n' and, with a wrap width
    /// above 0, between words so that no line is wider; lines are aligned within the block. Nothing for an
    /// empty text or a font that does not open.
    std::optional<Image> RenderText(std::string_view text, int pixelSize, int wrapWidth,
                                    HorizontalAlignment alignment);
    /// The size in pixels the text takes when rendered so (0 x 0 for nothing).
    Engine::Vector2 Measure(std::string_view text, int pixelSize, int wrapWidth = 0);

private:
    std::filesystem::path file_;
    std::map<int, TTF_Font*> fonts_;
    bool failed_ = false;
    bool ttfStarted_ = false;
};

}  // namespace Render
