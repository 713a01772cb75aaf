#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "platform/math/Math.h"
#include "platform/render/Gl.h"

namespace Render {

class Image;

enum class TextureFilter { Nearest, Linear, Mipmapped };

/// A GL texture. Texture coordinates have their origin at the bottom-left of the picture, v upwards, so
/// a sprite's pixel rect (origin bottom-left, as atlases give it) maps with `UvRect`.
class Texture {
public:
    /// An RGBA picture whose first row is the top one (as image files store it).
    static std::shared_ptr<Texture> FromImage(const Image& image,
                                              TextureFilter filter = TextureFilter::Linear);
    /// The same from RGBA pixels, first row the top one (an atlas page).
    static std::shared_ptr<Texture> FromPixels(int width, int height, std::span<const std::uint8_t> rgba,
                                               TextureFilter filter = TextureFilter::Linear);
    /// A PNG or JPEG file's bytes; null with the reason when they do not decode.
    static std::shared_ptr<Texture> FromEncoded(std::span<const std::uint8_t> bytes, std::string& error,
                                                TextureFilter filter = TextureFilter::Linear);
    /// One channel of coverage (first row the bottom one), sampled as red.
    static std::shared_ptr<Texture> FromCoverage(int width, int height,
                                                 std::span<const std::uint8_t> coverage,
                                                 TextureFilter filter);

    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    GLuint Id() const { return id_; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    /// Normalised coordinates of a pixel rect (origin bottom-left).
    Engine::Rect UvRect(const Engine::Rect& pixels) const;
    void Bind(int unit) const;

private:
    Texture(GLuint id, int width, int height) : id_(id), width_(width), height_(height) {}
    GLuint id_;
    int width_;
    int height_;
};

}  // namespace Render
