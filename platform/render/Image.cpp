/*
 * Moves RGBA pictures between memory, the GL framebuffer and PNG files. PNG work goes through
 * Engine::Texture2D with the whole pixel block copied across, so both classes must agree on row
 * order and on four bytes per pixel. The file functions wrap the in-memory encode and decode.
 */
#include "platform/render/Image.h"

#include <cstring>

#include "platform/base/Files.h"
#include "platform/engine/Texture2D.h"
#include "platform/render/Gl.h"

namespace Render {

Engine::Color32 Image::At(int x, int y) const {
    // In a picture 10 wide, (3, 2) starts at byte (2 * 10 + 3) * 4 = 92; callers keep x and y
    // inside the picture.
    const std::uint8_t* p = &pixels_[(std::size_t(y) * width_ + x) * 4];
    return Engine::Color32(p[0], p[1], p[2], p[3]);
}

void Image::Set(int x, int y, Engine::Color32 c) {
    std::uint8_t* p = &pixels_[(std::size_t(y) * width_ + x) * 4];
    p[0] = c.r;
    p[1] = c.g;
    p[2] = c.b;
    p[3] = c.a;
}

std::vector<std::uint8_t> Image::FlippedRows(std::span<const std::uint8_t> pixels, std::size_t rowBytes) {
    std::vector<std::uint8_t> flipped(pixels.size());
    if (rowBytes == 0)
        return flipped;
    // 24 bytes in rows of 8 make 3 rows, and row 0 is copied from byte 16; bytes past the last
    // whole row stay zero.
    const std::size_t rows = pixels.size() / rowBytes;
    for (std::size_t r = 0; r < rows; ++r)
        std::memcpy(&flipped[r * rowBytes], &pixels[(rows - 1 - r) * rowBytes], rowBytes);
    return flipped;
}

Image Image::ReadFramebuffer(int x, int y, int width, int height) {
    Image image(width, height);
    std::vector<std::uint8_t> bottomFirst(image.pixels_.size());
    auto& gl = Gl();
    // With no row padding GL writes exactly width * 4 bytes a row, which the buffer size and the
    // flip count on.
    gl.PixelStorei(GL_PACK_ALIGNMENT, 1);
    gl.ReadPixels(x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bottomFirst.data());
    image.pixels_ = FlippedRows(bottomFirst, std::size_t(width) * 4);
    return image;
}

std::vector<std::uint8_t> Image::EncodePng() const {
    Engine::Texture2D picture(width_, height_);
    std::memcpy(picture.Pixels().data(), pixels_.data(), pixels_.size());
    return picture.EncodePng();
}

Base::Status Image::WritePng(const std::filesystem::path& path) const {
    auto bytes = EncodePng();
    if (bytes.empty())
        return Base::Status::Fail("no picture to write to " + path.string());
    return Base::Files::WriteAtomic(path, bytes);
}

std::optional<Image> Image::Decode(std::span<const std::uint8_t> bytes, std::string& error) {
    auto picture = Engine::Texture2D::Decode(bytes);
    if (!picture) {
        error = picture.Message();
        return std::nullopt;
    }
    Image image(picture.Value().Width(), picture.Value().Height());
    std::memcpy(image.pixels_.data(), picture.Value().Pixels().data(), image.pixels_.size());
    return image;
}

std::optional<Image> Image::ReadPng(const std::filesystem::path& path, std::string& error) {
    auto bytes = Base::Files::ReadAll(path, &error);
    if (!bytes)
        return std::nullopt;
    auto image = Decode(*bytes, error);
    // The decoder sees only bytes, so the path is put before its reason here.
    if (!image)
        error = path.string() + ": " + error;
    return image;
}

}  // namespace Render
