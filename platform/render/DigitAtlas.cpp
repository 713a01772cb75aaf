/*
 * Draws the ten digits into one row of equal cells and keeps only their coverage. Build measures a
 * probe size, derives the font size that gives the wanted ink height, copies each glyph into its
 * cell and flips the rows; CreateTexture uploads the result later.
 */
#include "platform/render/DigitAtlas.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "platform/render/FontLibrary.h"
#include "platform/render/Image.h"
#include "platform/render/Texture.h"

namespace Render {
namespace {

constexpr int ProbeSize = 100;

}  // namespace

std::optional<DigitAtlas> DigitAtlas::Build(FontLibrary& fonts) {
    TTF_Font* probe = fonts.Font(ProbeSize);
    if (!probe)
        return std::nullopt;
    int minx, maxx, miny, maxy, advance;
    // The height test also keeps the division below from meeting zero.
    if (TTF_GlyphMetrics(probe, '0', &minx, &maxx, &miny, &maxy, &advance) != 0 || maxy <= miny) {
        return std::nullopt;
    }
    // The ink should take 0.78 * 128 = 99.84 rows. If the probe's '0' is 73 high, the size is 100
    // * 99.84 / 73, rounded to 137.
    int size = static_cast<int>(std::lround(ProbeSize * InkHeight * CellHeight / float(maxy - miny)));
    TTF_Font* font = fonts.Font(size);
    // Measured again at the final size, because rounding and hinting keep the metrics from scaling
    // exactly.
    if (!font || TTF_GlyphMetrics(font, '0', &minx, &maxx, &miny, &maxy, &advance) != 0)
        return std::nullopt;
    const int ascent = TTF_FontAscent(font);
    const int inkTop = ascent - maxy;  // row of the digits' top in a rendered glyph
    const int inkHeight = maxy - miny;

    int widest = 0;
    for (char digit = '0'; digit <= '9'; ++digit) {
        int a = 0;
        if (TTF_GlyphMetrics(font, static_cast<Uint16>(digit), nullptr, nullptr, nullptr, nullptr, &a) == 0) {
            widest = std::max(widest, a);
        }
    }
    DigitAtlas atlas;
    // A little air on both sides so neighbouring digits of a number do not touch and mip levels do not bleed.
    atlas.cellWidth_ = widest + CellHeight / 16;
    // With a widest advance of 84 the cell is 84 + 8 = 92 and the picture 920 wide.
    const int width = atlas.Width();
    std::vector<std::uint8_t> topFirst(std::size_t(width) * CellHeight, 0);
    for (int d = 0; d < 10; ++d) {
        SDL_Color white{255, 255, 255, 255};
        SDL_Surface* glyph = TTF_RenderGlyph_Blended(font, static_cast<Uint16>('0' + d), white);
        if (!glyph)
            return std::nullopt;
        SDL_Surface* rgba = SDL_ConvertSurfaceFormat(glyph, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(glyph);
        if (!rgba)
            return std::nullopt;
        const int offsetX = d * atlas.cellWidth_ + (atlas.cellWidth_ - rgba->w) / 2;
        // Centres the ink, not the glyph's box: with ink 100 high starting at row 30, the offset
        // is 14 - 30 = -16, so row 30 lands on row 14.
        const int offsetY = (CellHeight - inkHeight) / 2 - inkTop;
        const auto* pixels = static_cast<const std::uint8_t*>(rgba->pixels);
        for (int y = 0; y < rgba->h; ++y) {
            int ty = y + offsetY;
            if (ty < 0 || ty >= CellHeight)
                continue;
            for (int x = 0; x < rgba->w; ++x) {
                int tx = x + offsetX;
                // Pixels outside the digit's own cell are dropped, so they cannot mark a
                // neighbour.
                if (tx < d * atlas.cellWidth_ || tx >= (d + 1) * atlas.cellWidth_)
                    continue;
                // The glyph is white throughout, so its shape is in the alpha byte, the fourth in
                // RGBA32. Rows are stepped by pitch, as they may be padded.
                topFirst[std::size_t(ty) * width + tx] = pixels[std::size_t(y) * rgba->pitch + x * 4 + 3];
            }
        }
        SDL_FreeSurface(rgba);
    }
    atlas.coverage_ = Image::FlippedRows(topFirst, std::size_t(width));
    return atlas;
}

std::shared_ptr<Texture> DigitAtlas::CreateTexture() const {
    return Texture::FromCoverage(Width(), Height(), coverage_, TextureFilter::Mipmapped);
}

}  // namespace Render
