#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "platform/math/Math.h"
#include "platform/render/FontLibrary.h"
#include "platform/render/Gl.h"
#include "platform/render/StreamVertexArray.h"
#include "platform/widgets/RichText.h"
#include "platform/widgets/TextAnchor.h"

namespace Engine {
class Sprite;
class Texture2D;
}  // namespace Engine

namespace Render {

class ShaderProgram;
class Texture;

/// Where a text sits inside its rect: the widgets' anchors.
using TextAnchor = Widgets::TextAnchor;

struct TextStyle {
    float fontSize = 36.0f;  ///< pixels of the em square on screen
    Engine::Color color = Engine::Color::White();
    TextAnchor alignment = TextAnchor::MiddleCenter;
    bool wrap = true;  ///< break lines between words to fit the rect's width
};

/// The 2-D drawing layer for the UI: quads in screen pixels (origin bottom-left, y up, as the engine's screen
/// points), flat or textured, and texts, blended over what is already drawn in call order. Quads with the
/// same texture and clip go to the GPU in one batch. Rendered texts are kept while they are drawn and
/// dropped after some frames without use.
class UiPainter {
public:
    UiPainter(std::string_view glslVersionLine, FontLibrary& fonts);
    ~UiPainter();
    UiPainter(const UiPainter&) = delete;
    UiPainter& operator=(const UiPainter&) = delete;

    bool IsValid() const;

    /// Starts drawing onto a screen of this size (the current framebuffer).
    void Begin(int screenWidth, int screenHeight);
    /// Sends what is left and restores the state the 3-D pass expects.
    void End();
    int ScreenWidth() const { return width_; }
    int ScreenHeight() const { return height_; }

    /// A quad from its corners: bottom-left, top-left, top-right, bottom-right (so rotated and scaled rects
    /// draw too). Without a texture it is flat colour; `uv` is the texture rect (origin bottom-left).
    void DrawQuad(const std::array<Engine::Vector2, 4>& corners, Engine::Color color,
                  const Texture* texture = nullptr,
                  const Engine::Rect& uv = Engine::Rect(0.0f, 0.0f, 1.0f, 1.0f));
    void DrawRect(const Engine::Rect& rect, Engine::Color color);
    /// A texture or a sprite of an atlas (`uvRect`: the sprite's rect, see Texture::UvRect), tinted.
    void DrawImage(const Engine::Rect& rect, const Texture& texture, const Engine::Rect& uvRect,
                   Engine::Color tint = Engine::Color::White());
    /// A sprite of an atlas page over a quad (corners as DrawQuad), tinted. Sliced, the sprite's border keeps
    /// its size times `borderScale` (shrunk evenly where the quad is smaller than both borders) and the
    /// middle stretches; a sprite without a border is drawn whole either way.
    void DrawSprite(const std::array<Engine::Vector2, 4>& corners, const Engine::Sprite& sprite,
                    Engine::Color tint, bool sliced = false,
                    Engine::Vector2 borderScale = Engine::Vector2(1.0f, 1.0f));
    /// UTF-8 text laid out in a rect; lines break at '\n' and, with `wrap`, at the rect's width. Text larger
    /// than the rect overflows it.
    void DrawText(std::string_view text, const Engine::Rect& rect, const TextStyle& style);
    /// The same for a text whose runs have colours of their own; a run without one takes the style's colour.
    void DrawRichText(std::span<const Widgets::TextRun> runs, const Engine::Rect& rect,
                      const TextStyle& style);
    /// The pixel size a text takes at a font size (wrapped at `wrapWidth` when above 0).
    Engine::Vector2 MeasureText(std::string_view text, float fontSize, float wrapWidth = 0.0f);

    /// Later draws show only inside this screen rect (scroll views, masks), until cleared.
    void SetClipRect(const Engine::Rect& rect);
    void ClearClipRect();

    FontLibrary& Fonts() { return fonts_; }

private:
    struct Vertex {
        float x, y, u, v;
        std::uint8_t r, g, b, a;
    };
    struct TextEntry {
        std::shared_ptr<Texture> texture;
        int width = 0;
        int height = 0;
        std::int64_t lastFrame = 0;
    };
    using TextKey = std::tuple<std::string, int, int, int>;  // text, pixel size, wrap width, alignment
    struct PageEntry {
        std::weak_ptr<const Engine::Texture2D> page;
        std::shared_ptr<Texture> texture;
    };

    void Flush();
    void Use(GLuint texture, const std::optional<Engine::Rect>& clip);
    const TextEntry* Text(TextKey key, const std::function<std::optional<Image>()>& render);
    /// Places a rendered text in its rect by the style's anchor and draws it with a tint.
    void DrawTextEntry(const TextEntry& entry, const Engine::Rect& rect, const TextStyle& style,
                       Engine::Color tint);
    /// The GPU copy of an atlas page, uploaded on first use and kept while the page lives.
    const Texture* PageTexture(const std::shared_ptr<const Engine::Texture2D>& page);

    FontLibrary& fonts_;
    std::unique_ptr<ShaderProgram> program_;
    std::shared_ptr<Texture> white_;
    std::optional<StreamVertexArray> vertexArray_;
    std::vector<Vertex> vertices_;
    GLuint batchTexture_ = 0;
    std::optional<Engine::Rect> batchClip_;
    std::optional<Engine::Rect> clip_;
    int width_ = 0;
    int height_ = 0;
    bool drawing_ = false;
    std::int64_t frame_ = 0;
    std::map<TextKey, TextEntry> texts_;
    std::map<const Engine::Texture2D*, PageEntry> pages_;
};

}  // namespace Render
