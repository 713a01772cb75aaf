/*
 * Paints a frame's 2-D layer of rectangles, images, sprites and texts as textured quads in screen
 * pixels, y upwards. Draw calls go between Begin and End and end up in DrawQuad, which collects
 * vertices for as long as the texture and the clip stay the same; a change of either, or End,
 * sends the batch to GL. Quads therefore appear in call order, later ones on top. Texts and sprite
 * pages are turned into textures once and cached across frames, and End drops the entries that are
 * no longer wanted.
 */
#include "platform/render/UiPainter.h"

#include <algorithm>
#include <cmath>

#include "platform/base/Log.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/Texture2D.h"
#include "platform/render/Image.h"
#include "platform/render/RichTextRenderer.h"
#include "platform/render/ShaderProgram.h"
#include "platform/render/ShaderSources.h"
#include "platform/render/Texture.h"

namespace Render {
namespace {

// Texts not drawn for this many frames give their texture back.
constexpr std::int64_t TextKeepFrames = 120;

// Clamps first, so values outside 0 to 1 cannot wrap around in the byte. 0.5 gives 127.5, which
// rounds to 128.
std::uint8_t Byte(float f) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(f, 0.0f, 1.0f) * 255.0f));
}

HorizontalAlignment Horizontal(TextAnchor anchor) {
    switch (anchor) {
        case TextAnchor::UpperLeft:
        case TextAnchor::MiddleLeft:
        case TextAnchor::LowerLeft:
            return HorizontalAlignment::Left;
        case TextAnchor::UpperRight:
        case TextAnchor::MiddleRight:
        case TextAnchor::LowerRight:
            return HorizontalAlignment::Right;
        default:
            return HorizontalAlignment::Center;
    }
}

int Vertical(TextAnchor anchor) {  // 1 upper, 0 middle, -1 lower
    switch (anchor) {
        case TextAnchor::UpperLeft:
        case TextAnchor::UpperCenter:
        case TextAnchor::UpperRight:
            return 1;
        case TextAnchor::LowerLeft:
        case TextAnchor::LowerCenter:
        case TextAnchor::LowerRight:
            return -1;
        default:
            return 0;
    }
}

// A rect's corners in the order DrawQuad takes them.
std::array<Engine::Vector2, 4> Corners(const Engine::Rect& rect) {
    // Bottom-left, top-left, top-right, bottom-right. DrawQuad lists its texture coordinates in
    // the same order, and DrawSprite takes its axes from corners 0, 1 and 3.
    return {Engine::Vector2(rect.x, rect.y), Engine::Vector2(rect.x, rect.YMax()),
            Engine::Vector2(rect.XMax(), rect.YMax()), Engine::Vector2(rect.XMax(), rect.y)};
}

}  // namespace

UiPainter::UiPainter(std::string_view glslVersionLine, FontLibrary& fonts) : fonts_(fonts) {
    std::string error;
    program_ = std::make_unique<ShaderProgram>("Ui", glslVersionLine, ShaderSources::UiVertex,
                                               ShaderSources::UiFragment, error);
    // Returning early leaves the white texture and the vertex array unset, so IsValid is false and
    // Begin keeps drawing switched off.
    if (!program_->IsValid()) {
        Base::Log::Error("The UI shader does not build: " + error);
        return;
    }
    // One white pixel lets plain rectangles go through the textured shader: white times the vertex
    // colour is the colour itself.
    Image white(1, 1);
    white.Set(0, 0, Engine::Color32(255, 255, 255, 255));
    white_ = Texture::FromImage(white, TextureFilter::Nearest);
    // The locations match the UI vertex shader. The colour bytes are normalised, so 255 reaches
    // the shader as 1.0.
    vertexArray_.emplace(static_cast<GLsizei>(sizeof(Vertex)),
                         std::initializer_list<VertexAttribute>{
                             {0, 2, GL_FLOAT, GL_FALSE, offsetof(Vertex, x)},
                             {1, 2, GL_FLOAT, GL_FALSE, offsetof(Vertex, u)},
                             {2, 4, GL_UNSIGNED_BYTE, GL_TRUE, offsetof(Vertex, r)},
                         });
}

UiPainter::~UiPainter() = default;

bool UiPainter::IsValid() const {
    return program_ && program_->IsValid() && white_ && vertexArray_;
}

void UiPainter::Begin(int screenWidth, int screenHeight) {
    // At least 1, because the vertex shader divides by the screen size.
    width_ = std::max(screenWidth, 1);
    height_ = std::max(screenHeight, 1);
    drawing_ = IsValid();
    // Counted even when nothing can be drawn, since the age of cached texts is measured in these
    // frames.
    ++frame_;
    clip_.reset();
    batchClip_.reset();
    batchTexture_ = 0;
    vertices_.clear();
    if (!drawing_)
        return;
    auto& gl = Gl();
    gl.Viewport(0, 0, width_, height_);
    gl.Disable(GL_DEPTH_TEST);
    gl.Disable(GL_CULL_FACE);
    gl.Disable(GL_SCISSOR_TEST);
    // Quads neither test nor write depth, so their order alone decides what is on top. End
    // restores the depth mask but does not turn depth testing or face culling back on.
    gl.DepthMask(GL_FALSE);
    // For alpha, a layer of 0.5 over 0.5 gives 0.5 + 0.5 * (1 - 0.5) = 0.75.
    gl.Enable(GL_BLEND);
    // The screen stays opaque: alpha accumulates towards 1 as layers cover it.
    gl.BlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    program_->Use();
    // Uniforms go to the program in use, so Use comes first. Texture unit 0 is the one Flush binds
    // to.
    gl.Uniform2f(program_->Uniform("uScreenSize"), static_cast<float>(width_), static_cast<float>(height_));
    gl.Uniform1i(program_->Uniform("uTexture"), 0);
}

void UiPainter::End() {
    if (drawing_) {
        // The last batch needs blending still on, and it must be drawn before the cleanup below
        // deletes textures it may refer to.
        Flush();
        auto& gl = Gl();
        gl.Disable(GL_BLEND);
        gl.Disable(GL_SCISSOR_TEST);
        gl.DepthMask(GL_TRUE);
        gl.BindVertexArray(0);
    }
    drawing_ = false;
    for (auto it = texts_.begin(); it != texts_.end();) {
        // A text last drawn in frame 10 survives the End of frame 130 and is dropped in that of
        // frame 131, when the difference is 121.
        it = frame_ - it->second.lastFrame > TextKeepFrames ? texts_.erase(it) : std::next(it);
    }
    // The cache holds pages weakly, so a page nobody else owns any more gives its texture back
    // here.
    std::erase_if(pages_, [](const auto& entry) { return entry.second.page.expired(); });
}

// Makes the texture and clip current for the vertices that follow. Flush draws with the batch's
// own state, so the vertices waiting must go out before that state is overwritten.
void UiPainter::Use(GLuint texture, const std::optional<Engine::Rect>& clip) {
    // Equal when both are absent, or both are present with the same rect.
    bool sameClip = clip.has_value() == batchClip_.has_value() && (!clip || *clip == *batchClip_);
    if (texture == batchTexture_ && sameClip)
        return;
    Flush();
    batchTexture_ = texture;
    batchClip_ = clip;
}

void UiPainter::Flush() {
    if (vertices_.empty())
        return;
    auto& gl = Gl();
    if (batchClip_) {
        gl.Enable(GL_SCISSOR_TEST);
        // The clip is widened to whole pixels: an x range of 10.4 to 20.2 gives x = 10 and a width
        // of 21 - 10 = 11.
        int x = static_cast<int>(std::floor(batchClip_->x));
        int y = static_cast<int>(std::floor(batchClip_->y));
        // GL rejects a negative scissor size, so an inverted clip becomes an empty one.
        int w = std::max(0, static_cast<int>(std::ceil(batchClip_->XMax())) - x);
        int h = std::max(0, static_cast<int>(std::ceil(batchClip_->YMax())) - y);
        gl.Scissor(x, y, w, h);
    } else {
        gl.Disable(GL_SCISSOR_TEST);
    }
    gl.ActiveTexture(GL_TEXTURE0);
    gl.BindTexture(GL_TEXTURE_2D, batchTexture_);
    vertexArray_->DrawTriangles(vertices_.data(), vertices_.size());
    vertices_.clear();
}

// Corners may form a rotated rect. The batch keeps only the texture's GL id, so a texture passed
// in must stay alive until the batch is flushed, at the latest by End.
void UiPainter::DrawQuad(const std::array<Engine::Vector2, 4>& corners, Engine::Color color,
                         const Texture* texture, const Engine::Rect& uv) {
    if (!drawing_ || color.a <= 0.0f)
        return;
    // The clip in force now is the one that counts for this quad, even if it changes before the
    // flush.
    Use(texture ? texture->Id() : white_->Id(), clip_);
    const std::uint8_t r = Byte(color.r), g = Byte(color.g), b = Byte(color.b), a = Byte(color.a);
    const Engine::Vector2 uvs[4] = {
        {uv.x, uv.y}, {uv.x, uv.YMax()}, {uv.XMax(), uv.YMax()}, {uv.XMax(), uv.y}};
    // Two triangles that share the diagonal from corner 0 to corner 2.
    for (int i : {0, 1, 2, 0, 2, 3}) {
        vertices_.push_back({corners[i].x, corners[i].y, uvs[i].x, uvs[i].y, r, g, b, a});
    }
}

void UiPainter::DrawRect(const Engine::Rect& rect, Engine::Color color) {
    DrawQuad(Corners(rect), color);
}

void UiPainter::DrawImage(const Engine::Rect& rect, const Texture& texture, const Engine::Rect& uvRect,
                          Engine::Color tint) {
    DrawQuad(Corners(rect), tint, &texture, uvRect);
}

// Gives the GL texture for a sprite page, uploading it on first use. The entry owns the texture;
// the caller only borrows the pointer.
const Texture* UiPainter::PageTexture(const std::shared_ptr<const Engine::Texture2D>& page) {
    PageEntry& entry = pages_[page.get()];
    // A page that died may leave its address to a new one.
    if (entry.page.lock() != page || !entry.texture) {
        entry.page = page;
        entry.texture = Texture::FromPixels(page->Width(), page->Height(), page->Pixels());
    }
    return entry.texture.get();
}

// Draws the sprite stretched over the quad, or, when sliced and bordered, as a grid of three by
// three cells: the corners keep the border's scaled size, the edges stretch along one axis and the
// middle along both.
void UiPainter::DrawSprite(const std::array<Engine::Vector2, 4>& corners, const Engine::Sprite& sprite,
                           Engine::Color tint, bool sliced, Engine::Vector2 borderScale) {
    if (!drawing_ || tint.a <= 0.0f || !sprite.Texture() || sprite.Texture()->Empty())
        return;
    const Texture* texture = PageTexture(sprite.Texture());
    const Engine::Rect& r = sprite.GetRect();
    if (!sliced || !sprite.HasBorder()) {
        DrawQuad(corners, tint, texture, texture->UvRect(r));
        return;
    }
    // The quad's own frame: x along its bottom edge, y along its left edge, so rotated rects slice too.
    const Engine::Vector2 origin = corners[0];
    const Engine::Vector2 xAxis = corners[3] - corners[0];
    const Engine::Vector2 yAxis = corners[1] - corners[0];
    const float width = xAxis.Magnitude(), height = yAxis.Magnitude();
    // The axes are divided by these lengths below, so a quad with no extent draws nothing.
    if (width <= 0.0f || height <= 0.0f)
        return;
    // The border holds left, bottom, right and top in x, y, z and w, measured in page pixels;
    // borderScale turns them into sizes on screen.
    const Engine::Vector4& b = sprite.Border();
    float left = b.x * borderScale.x, right = b.z * borderScale.x;
    float bottom = b.y * borderScale.y, top = b.w * borderScale.y;
    // Borders too big for the quad shrink in proportion: left 30 and right 10 in a width of 20 are
    // halved to 15 and 5, which leaves no middle column.
    if (left + right > width) {
        const float shrink = width / (left + right);
        left *= shrink;
        right *= shrink;
    }
    if (bottom + top > height) {
        const float shrink = height / (bottom + top);
        bottom *= shrink;
        top *= shrink;
    }
    const float xs[4] = {0.0f, left, width - right, width};
    const float ys[4] = {0.0f, bottom, height - top, height};
    // The texture cuts use the unscaled border, so a shrunken corner still shows its whole piece
    // of the sprite.
    const float us[4] = {r.x, r.x + b.x, r.XMax() - b.z, r.XMax()};
    const float vs[4] = {r.y, r.y + b.y, r.YMax() - b.w, r.YMax()};
    // Turns a distance along each side into a screen point, as a fraction of that side's axis.
    auto at = [&](float x, float y) { return origin + xAxis * (x / width) + yAxis * (y / height); };
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            // Skips columns and rows without extent, such as those of a missing border or a middle
            // squeezed out above.
            if (xs[column + 1] <= xs[column] || ys[row + 1] <= ys[row])
                continue;
            const std::array<Engine::Vector2, 4> cell = {at(xs[column], ys[row]), at(xs[column], ys[row + 1]),
                                                         at(xs[column + 1], ys[row + 1]),
                                                         at(xs[column + 1], ys[row])};
            const Engine::Rect uv =
                texture->UvRect(Engine::Rect::MinMaxRect(us[column], vs[row], us[column + 1], vs[row + 1]));
            DrawQuad(cell, tint, texture, uv);
        }
    }
}

// Looks the picture up by key and calls render only on a miss, so everything that changes the
// pixels must be part of the key.
const UiPainter::TextEntry* UiPainter::Text(TextKey key,
                                            const std::function<std::optional<Image>()>& render) {
    auto it = texts_.find(key);
    if (it == texts_.end()) {
        TextEntry entry;
        // A failed render is stored too, as an entry without a texture. The text is then not
        // rendered again every frame, and DrawTextEntry draws nothing for it.
        if (auto image = render()) {
            entry.width = image->Width();
            entry.height = image->Height();
            entry.texture = Texture::FromImage(*image, TextureFilter::Linear);
        }
        it = texts_.emplace(std::move(key), std::move(entry)).first;
    }
    // Marks the entry as used in this frame, which keeps End from dropping it.
    it->second.lastFrame = frame_;
    return &it->second;
}

// The colour is left out of the key because it is applied as a tint when drawing, so a text that
// changes colour reuses its picture.
void UiPainter::DrawText(std::string_view text, const Engine::Rect& rect, const TextStyle& style) {
    if (!drawing_ || text.empty() || style.color.a <= 0.0f)
        return;
    const int pixelSize = std::max(1, static_cast<int>(std::lround(style.fontSize)));
    // 0 means no wrapping, so a wrapped text in a very narrow rect asks for a width of at least 1.
    const int wrapWidth = style.wrap ? std::max(1, static_cast<int>(std::floor(rect.width))) : 0;
    const HorizontalAlignment horizontal = Horizontal(style.alignment);
    const TextEntry* entry =
        Text(TextKey{std::string(text), pixelSize, wrapWidth, static_cast<int>(horizontal)},
             [&] { return fonts_.RenderText(text, pixelSize, wrapWidth, horizontal); });
    DrawTextEntry(*entry, rect, style, style.color);
}

void UiPainter::DrawRichText(std::span<const Widgets::TextRun> runs, const Engine::Rect& rect,
                             const TextStyle& style) {
    if (!drawing_ || runs.empty() || style.color.a <= 0.0f)
        return;
    const int pixelSize = std::max(1, static_cast<int>(std::lround(style.fontSize)));
    const int wrapWidth = style.wrap ? std::max(1, static_cast<int>(std::floor(rect.width))) : 0;
    const HorizontalAlignment horizontal = Horizontal(style.alignment);
    // The colours are in the picture: the key holds them, and the draw only fades it with the style's alpha.
    const Engine::Color32 base(Engine::Color(style.color.r, style.color.g, style.color.b, 1.0f));
    // The prefix sets these keys apart from those of ordinary plain texts, which share the same
    // cache.
    std::string key = "\x01rich";
    key += {static_cast<char>(base.r), static_cast<char>(base.g), static_cast<char>(base.b)};
    // Each run adds its colour, if it has one, and its text, so changing either gives a new
    // picture. A run without a colour depends on the base colour, which is in the key already.
    for (const Widgets::TextRun& run : runs) {
        key += '\x02';
        if (run.color) {
            key += {static_cast<char>(run.color->r), static_cast<char>(run.color->g),
                    static_cast<char>(run.color->b), static_cast<char>(run.color->a)};
        }
        key += '\x03';
        key += run.text;
    }
    const TextEntry* entry =
        Text(TextKey{std::move(key), pixelSize, wrapWidth, static_cast<int>(horizontal)},
             [&] { return RichTextRenderer::Render(fonts_, runs, pixelSize, wrapWidth, horizontal, base); });
    // White leaves the picture's colours as they are. The style's alpha works through the tint
    // alone, so a fading text keeps one cached picture.
    DrawTextEntry(*entry, rect, style, Engine::Color(1.0f, 1.0f, 1.0f, style.color.a));
}

// Places the picture at its own size, without scaling or cutting it, so a text larger than the
// rect reaches beyond it.
void UiPainter::DrawTextEntry(const TextEntry& entry, const Engine::Rect& rect, const TextStyle& style,
                              Engine::Color tint) {
    if (!entry.texture)
        return;
    const HorizontalAlignment horizontal = Horizontal(style.alignment);
    const float w = static_cast<float>(entry.width), h = static_cast<float>(entry.height);
    float x = horizontal == HorizontalAlignment::Left    ? rect.x
              : horizontal == HorizontalAlignment::Right ? rect.XMax() - w
                                                         : rect.x + (rect.width - w) * 0.5f;
    int vertical = Vertical(style.alignment);
    // With y upwards, an upper text hangs from YMax and a lower one stands on rect.y.
    float y = vertical > 0 ? rect.YMax() - h : vertical < 0 ? rect.y : rect.y + (rect.height - h) * 0.5f;
    // Whole pixels keep the glyphs as sharp as the font renderer made them.
    x = std::round(x);
    // A height of 35 centred in a rect at y = 10 of height 100 gives 42.5, which rounds to 43.
    y = std::round(y);
    DrawImage(Engine::Rect(x, y, w, h), *entry.texture, Engine::Rect(0.0f, 0.0f, 1.0f, 1.0f), tint);
}

// Rounds the font size and the wrap width just as DrawText does, so that the measured layout is
// the drawn one. A wrap width of 0 or less means no wrapping.
Engine::Vector2 UiPainter::MeasureText(std::string_view text, float fontSize, float wrapWidth) {
    const int pixelSize = std::max(1, static_cast<int>(std::lround(fontSize)));
    const int wrap = wrapWidth > 0.0f ? std::max(1, static_cast<int>(std::floor(wrapWidth))) : 0;
    return fonts_.Measure(text, pixelSize, wrap);
}

// Takes screen pixels, y upwards, and affects only quads drawn from now on; those already
// collected keep the clip of their batch. Begin clears it, so a clip does not carry over to the
// next frame.
void UiPainter::SetClipRect(const Engine::Rect& rect) {
    clip_ = rect;
}

void UiPainter::ClearClipRect() {
    clip_.reset();
}

}  // namespace Render
