/*
 * Lays out coloured text runs and paints them into one image. Split cuts the runs into words,
 * blanks and line breaks, BreakLines gathers these into lines no wider than the wrap width where
 * words allow, and Render measures the lines, aligns them and blends each coloured segment into
 * place. Layout works on the plain letters, while the segments carry the colours alongside.
 */
#include "platform/render/RichTextRenderer.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <string>
#include <vector>

namespace Render {
namespace {

/// A stretch of one line in one colour.
struct Segment {
    std::string text;
    Engine::Color32 color;
};

struct Line {
    std::vector<Segment> segments;
    std::string plain;  // the line's letters, for measuring
};

// Keeps plain equal to the segments' texts joined, which measuring relies on. Text in the colour
// of the last segment extends it, so neighbours differ in colour and fewer surfaces are rendered.
void Append(std::vector<Segment>& segments, std::string& plain, const std::string& text,
            Engine::Color32 color) {
    if (text.empty())
        return;
    if (!segments.empty() && segments.back().color == color) {
        segments.back().text += text;
    } else {
        segments.push_back(Segment{text, color});
    }
    plain += text;
}

// Empty text and text the font cannot measure both count as 0 wide.
int Width(TTF_Font* font, const std::string& text) {
    int w = 0, h = 0;
    if (text.empty() || TTF_SizeUTF8(font, text.c_str(), &w, &h) != 0)
        return 0;
    return w;
}

/// Words and the blanks between them, in order; a word keeps its colours.
struct Piece {
    enum Kind { Word, Blank, Break } kind;
    std::vector<Segment> segments;
    std::string plain;
};

// Pieces ignore run borders: a red "ab" followed by a blue "cd" is one word with two segments, so
// a colour change never allows a line break. Going byte by byte is fine for UTF-8, as no byte of a
// multi-byte character equals a space or newline.
std::vector<Piece> Split(std::span<const Widgets::TextRun> runs, Engine::Color32 baseColor) {
    std::vector<Piece> pieces;
    for (const Widgets::TextRun& run : runs) {
        const Engine::Color32 color = run.color.value_or(baseColor);
        for (char c : run.text) {
            const Piece::Kind kind = c == '\n' ? Piece::Break : c == ' ' ? Piece::Blank : Piece::Word;
            // Neighbouring blanks share a piece, but each newline gets its own, so two in a row
            // leave an empty line.
            if (pieces.empty() || pieces.back().kind != kind || kind == Piece::Break)
                pieces.push_back(Piece{kind, {}, {}});
            if (kind != Piece::Break)
                Append(pieces.back().segments, pieces.back().plain, std::string(1, c), color);
        }
    }
    return pieces;
}

// Always returns at least one line. A wrapWidth of 0 or less turns wrapping off. Blanks are held
// back until a word follows, so those at the end of a line or before a break are dropped and do
// not widen it.
std::vector<Line> BreakLines(TTF_Font* font, const std::vector<Piece>& pieces, int wrapWidth) {
    std::vector<Line> lines(1);
    const Piece* pendingBlank = nullptr;
    for (const Piece& piece : pieces) {
        Line& line = lines.back();
        switch (piece.kind) {
            case Piece::Break:
                lines.emplace_back();
                pendingBlank = nullptr;
                break;
            case Piece::Blank:
                pendingBlank = &piece;
                break;
            case Piece::Word: {
                // Blanks before a word stay unless the word moves to a new line.
                const std::string blank = pendingBlank ? pendingBlank->plain : std::string();
                // The test on line.plain keeps a word wider than wrapWidth from wrapping off an
                // empty line; it stands uncut and overflows.
                if (wrapWidth > 0 && !line.plain.empty() &&
                    Width(font, line.plain + blank + piece.plain) > wrapWidth) {
                    lines.emplace_back();
                } else if (pendingBlank) {
                    for (const Segment& s : pendingBlank->segments)
                        Append(line.segments, line.plain, s.text, s.color);
                }
                // Fetched again because emplace_back may have moved the lines, leaving the earlier
                // reference dangling.
                Line& target = lines.back();
                for (const Segment& s : piece.segments)
                    Append(target.segments, target.plain, s.text, s.color);
                pendingBlank = nullptr;
                break;
            }
        }
    }
    return lines;
}

// Straight-alpha "over": the segment's pixels over what the picture holds.
void Blend(Image& image, int x0, int y0, const SDL_Surface& rgba) {
    const auto* pixels = static_cast<const std::uint8_t*>(rgba.pixels);
    for (int y = 0; y < rgba.h; ++y) {
        const int ty = y0 + y;
        // Glyph surfaces can reach past the image, for instance when they are taller than the line
        // skip; those pixels are cut off.
        if (ty < 0 || ty >= image.Height())
            continue;
        for (int x = 0; x < rgba.w; ++x) {
            const int tx = x0 + x;
            if (tx < 0 || tx >= image.Width())
                continue;
            const std::uint8_t* p = pixels + std::size_t(y) * rgba.pitch + std::size_t(x) * 4;
            const float sa = p[3] / 255.0f;
            // Skipping clear pixels also keeps oa above 0 for the division below.
            if (sa <= 0.0f)
                continue;
            const Engine::Color32 d = image.At(tx, ty);
            const float da = d.a / 255.0f;
            const float oa = sa + da * (1.0f - sa);
            // Weighs each colour by its share of the final alpha. With s 200 at sa 0.6 over an
            // opaque 100, the result is about 120 + 40 = 160; over a fully clear pixel the
            // segment's colour stays as it is.
            auto mix = [&](std::uint8_t s, std::uint8_t t) {
                return static_cast<std::uint8_t>(
                    std::clamp((s * sa + t * da * (1.0f - sa)) / oa, 0.0f, 255.0f));
            };
            image.Set(tx, ty,
                      Engine::Color32(mix(p[0], d.r), mix(p[1], d.g), mix(p[2], d.b),
                                      static_cast<std::uint8_t>(std::clamp(oa * 255.0f, 0.0f, 255.0f))));
        }
    }
}

}  // namespace

// Gives no image when the font is missing or every line measures 0, as with empty text or blanks
// alone. The image is as wide as the widest line, so alignment works within that width, not within
// wrapWidth.
std::optional<Image> RichTextRenderer::Render(FontLibrary& fonts, std::span<const Widgets::TextRun> runs,
                                              int pixelSize, int wrapWidth, HorizontalAlignment alignment,
                                              Engine::Color32 baseColor) {
    TTF_Font* font = fonts.Font(pixelSize);
    if (!font)
        return std::nullopt;
    const std::vector<Line> lines = BreakLines(font, Split(runs, baseColor), wrapWidth);
    int blockWidth = 0;
    std::vector<int> widths;
    for (const Line& line : lines) {
        widths.push_back(Width(font, line.plain));
        blockWidth = std::max(blockWidth, widths.back());
    }
    // At least 1, so the image height is positive.
    const int lineSkip = std::max(1, TTF_FontLineSkip(font));
    if (blockWidth <= 0)
        return std::nullopt;  // nothing visible
    Image image(blockWidth, lineSkip * static_cast<int>(lines.size()));
    for (std::size_t l = 0; l < lines.size(); ++l) {
        const int spare = blockWidth - widths[l];
        // An odd remainder goes to the right when centring: a spare of 7 starts the line at 3.
        const int x0 = alignment == HorizontalAlignment::Left     ? 0
                       : alignment == HorizontalAlignment::Center ? spare / 2
                                                                  : spare;
        std::string before;
        for (const Segment& segment : lines[l].segments) {
            // Measures all the text before the segment as one string. It grows before any skip
            // below, so a segment that fails to render still takes up its width.
            const int x = x0 + Width(font, before);
            before += segment.text;
            SDL_Color color{segment.color.r, segment.color.g, segment.color.b, 255};
            SDL_Surface* rendered = TTF_RenderUTF8_Blended(font, segment.text.c_str(), color);
            if (!rendered)
                continue;  // blanks only
            // RGBA32 fixes the byte order as R, G, B, A on any machine, which the alpha step and
            // Blend both index by.
            SDL_Surface* rgba = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0);
            SDL_FreeSurface(rendered);
            if (!rgba)
                continue;
            // The text was rendered opaque, so the segment's alpha is applied here: coverage 200
            // with alpha 128 becomes 100. Rows are stepped by pitch, which may exceed four bytes
            // per pixel times the width.
            if (segment.color.a < 255) {
                auto* p = static_cast<std::uint8_t*>(rgba->pixels);
                for (int y = 0; y < rgba->h; ++y) {
                    for (int x2 = 0; x2 < rgba->w; ++x2) {
                        std::uint8_t& a = p[std::size_t(y) * rgba->pitch + std::size_t(x2) * 4 + 3];
                        a = static_cast<std::uint8_t>(a * segment.color.a / 255);
                    }
                }
            }
            Blend(image, x, lineSkip * static_cast<int>(l), *rgba);
            SDL_FreeSurface(rgba);
        }
    }
    return image;
}

}  // namespace Render
