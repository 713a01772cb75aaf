/*
 * Uploads pictures into GL textures and converts pixel rects to texture coordinates. Encoded bytes
 * are decoded to an image, whose pixels are flipped to GL's bottom-up row order before the upload,
 * while coverage data is uploaded in the order given. The object owns its GL id and deletes it
 * when the last shared pointer goes.
 */
#include "platform/render/Texture.h"

#include <vector>

#include "platform/render/Image.h"

namespace Render {
namespace {

// Leaves the new texture bound on the active unit, and the callers rely on that: their upload goes
// to whatever is bound.
GLuint Create(TextureFilter filter) {
    auto& gl = Gl();
    GLuint id = 0;
    gl.GenTextures(1, &id);
    gl.BindTexture(GL_TEXTURE_2D, id);
    // Magnification has no mipmap modes in GL, so Mipmapped uses plain linear there.
    GLint mag = filter == TextureFilter::Nearest ? GL_NEAREST : GL_LINEAR;
    GLint min = filter == TextureFilter::Mipmapped ? GL_LINEAR_MIPMAP_LINEAR : mag;
    gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, min);
    gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, mag);
    gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // Rows are tightly packed. With GL's default alignment of 4, a one-channel row 5 pixels wide
    // would be read as 8 bytes.
    gl.PixelStorei(GL_UNPACK_ALIGNMENT, 1);
    return id;
}

}  // namespace

std::shared_ptr<Texture> Texture::FromImage(const Image& image, TextureFilter filter) {
    return FromPixels(image.Width(), image.Height(), image.Pixels(), filter);
}

std::shared_ptr<Texture> Texture::FromPixels(int width, int height, std::span<const std::uint8_t> rgba,
                                             TextureFilter filter) {
    // GL's first row is the bottom one.
    const std::vector<std::uint8_t> flipped = Image::FlippedRows(rgba, std::size_t(width) * 4);
    GLuint id = Create(filter);
    auto& gl = Gl();
    gl.TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, flipped.data());
    // The smaller levels are derived from level 0, so this follows the upload; without them a
    // texture with a mipmap filter is incomplete and does not sample properly.
    if (filter == TextureFilter::Mipmapped)
        gl.GenerateMipmap(GL_TEXTURE_2D);
    // The constructor is private, so make_shared could not reach it.
    return std::shared_ptr<Texture>(new Texture(id, width, height));
}

std::shared_ptr<Texture> Texture::FromEncoded(std::span<const std::uint8_t> bytes, std::string& error,
                                              TextureFilter filter) {
    auto image = Image::Decode(bytes, error);
    if (!image)
        return nullptr;
    return FromImage(*image, filter);
}

std::shared_ptr<Texture> Texture::FromCoverage(int width, int height, std::span<const std::uint8_t> coverage,
                                               TextureFilter filter) {
    GLuint id = Create(filter);
    auto& gl = Gl();
    gl.TexImage2D(GL_TEXTURE_2D, 0, GL_R8, width, height, 0, GL_RED, GL_UNSIGNED_BYTE, coverage.data());
    if (filter == TextureFilter::Mipmapped)
        gl.GenerateMipmap(GL_TEXTURE_2D);
    return std::shared_ptr<Texture>(new Texture(id, width, height));
}

Texture::~Texture() {
    if (id_ && Gl().DeleteTextures)
        Gl().DeleteTextures(1, &id_);
}

// On a 256 by 128 texture the rect (64, 32, 32, 32) becomes (0.25, 0.25, 0.125, 0.25). A size of 0
// divides by 1 instead.
Engine::Rect Texture::UvRect(const Engine::Rect& pixels) const {
    float w = width_ > 0 ? static_cast<float>(width_) : 1.0f;
    float h = height_ > 0 ? static_cast<float>(height_) : 1.0f;
    return Engine::Rect(pixels.x / w, pixels.y / h, pixels.width / w, pixels.height / h);
}

void Texture::Bind(int unit) const {
    auto& gl = Gl();
    gl.ActiveTexture(GL_TEXTURE0 + unit);
    gl.BindTexture(GL_TEXTURE_2D, id_);
}

}  // namespace Render
