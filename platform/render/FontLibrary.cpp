/*
 * Opens one font file at each size on demand and uses it to draw or measure text. RenderText,
 * Measure and LineHeight get their font through Font, which caches it by size. After a failure to
 * start SDL_ttf or open the file, failed_ stays set and they return empty results.
 */
#include "platform/render/FontLibrary.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cstring>

#include "platform/base/Log.h"
#include "platform/engine/Resources.h"

namespace Render {

FontLibrary::FontLibrary(std::filesystem::path fontFile) : file_(std::move(fontFile)) {
    if (TTF_Init() != 0) {
        Base::Log::Error(std::string("Cannot start the font renderer: ") + TTF_GetError());
        failed_ = true;
        return;
    }
    ttfStarted_ = true;
}

FontLibrary::~FontLibrary() {
    // Fonts have to be closed before TTF_Quit shuts the library down.
    for (auto& [size, font] : fonts_)
        TTF_CloseFont(font);
    if (ttfStarted_)
        TTF_Quit();
}

std::filesystem::path FontLibrary::DefaultFontFile() {
    return Engine::Resources::Root() / "Fonts" / "DejaVuSans.ttf";
}

TTF_Font* FontLibrary::Font(int pixelSize) {
    if (failed_)
        return nullptr;
    // Clamped before the lookup, so requests for 600 and 512 share one entry.
    pixelSize = std::clamp(pixelSize, 1, 512);
    auto it = fonts_.find(pixelSize);
    if (it != fonts_.end())
        return it->second;
    TTF_Font* font = TTF_OpenFont(file_.string().c_str(), pixelSize);
    if (!font) {
        // One line for the file, not one per text.
        Base::Log::Error("Cannot open font " + file_.string() + ": " + TTF_GetError());
        // Blocks every size from now on, including those already open.
        failed_ = true;
        return nullptr;
    }
    TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    // The map owns the font; callers must not close the pointer they get.
    fonts_.emplace(pixelSize, font);
    return font;
}

int FontLibrary::LineHeight(int pixelSize) {
    TTF_Font* font = Font(pixelSize);
    return font ? TTF_FontLineSkip(font) : 0;
}

std::optional<Image> FontLibrary::RenderText(std::string_view text, int pixelSize, int wrapWidth,
                                             HorizontalAlignment alignment) {
    if (text.empty())
        return std::nullopt;
    TTF_Font* font = Font(pixelSize);
    if (!font)
        return std::nullopt;
    // Alignment is state of the shared font, so it is set before each drawing; otherwise the
    // previous text's choice would remain.
    TTF_SetFontWrappedAlign(font, alignment == HorizontalAlignment::Center  ? TTF_WRAPPED_ALIGN_CENTER
                                  : alignment == HorizontalAlignment::Right ? TTF_WRAPPED_ALIGN_RIGHT
                                                                            : TTF_WRAPPED_ALIGN_LEFT);
    // SDL_ttf reads up to a zero byte, which a string_view need not have.
    std::string zeroTerminated(text);
    SDL_Color white{255, 255, 255, 255};
    // A negative width would turn into a huge unsigned one, so it becomes 0, which breaks only at
    // line ends.
    SDL_Surface* rendered = TTF_RenderUTF8_Blended_Wrapped(font, zeroTerminated.c_str(), white,
                                                           static_cast<Uint32>(std::max(wrapWidth, 0)));
    if (!rendered)
        return std::nullopt;  // nothing visible (only blanks), or a text the font cannot shape
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(rendered);
    if (!rgba)
        return std::nullopt;
    Image image(rgba->w, rgba->h);
    const auto* source = static_cast<const std::uint8_t*>(rgba->pixels);
    const std::size_t row = std::size_t(rgba->w) * 4;
    for (int y = 0; y < rgba->h; ++y) {
        // Copied row by row because the surface's rows may be padded: a width of 5 takes 20 bytes,
        // while pitch can be larger.
        std::memcpy(&image.Pixels()[std::size_t(y) * row], source + std::size_t(y) * rgba->pitch, row);
    }
    SDL_FreeSurface(rgba);
    return image;
}

Engine::Vector2 FontLibrary::Measure(std::string_view text, int pixelSize, int wrapWidth) {
    if (text.empty())
        return Engine::Vector2(0.0f, 0.0f);
    TTF_Font* font = Font(pixelSize);
    if (!font)
        return Engine::Vector2(0.0f, 0.0f);
    // A single line can be measured from metrics without drawing it.
    if (wrapWidth <= 0 && text.find('\n') == std::string_view::npos) {
        int w = 0, h = 0;
        std::string zeroTerminated(text);
        if (TTF_SizeUTF8(font, zeroTerminated.c_str(), &w, &h) != 0)
            return Engine::Vector2(0.0f, 0.0f);
        return Engine::Vector2(static_cast<float>(w), static_cast<float>(h));
    }
    // Wrapped text is really drawn, so the size agrees with RenderText, at the cost of a full
    // rendering. Alignment does not change the size.
    auto image = RenderText(text, pixelSize, wrapWidth, HorizontalAlignment::Left);
    return image ? Engine::Vector2(static_cast<float>(image->Width()), static_cast<float>(image->Height()))
                 : Engine::Vector2(0.0f, 0.0f);
}

}  // namespace Render
