#include "platform/render/Image.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <cstring>
#include <limits>

#include "platform/base/Files.h"
#include "platform/render/Gl.h"

namespace Render {
namespace {

// Pictures arrive with downloaded content: refuse sizes no texture of the game needs before allocating.
constexpr int MaxDimension = 8192;

}  // namespace

Engine::Color32 Image::At(int x, int y) const {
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
    const std::size_t rows = pixels.size() / rowBytes;
    for (std::size_t r = 0; r < rows; ++r)
        std::memcpy(&flipped[r * rowBytes], &pixels[(rows - 1 - r) * rowBytes], rowBytes);
    return flipped;
}

Image Image::ReadFramebuffer(int x, int y, int width, int height) {
    Image image(width, height);
    std::vector<std::uint8_t> bottomFirst(image.pixels_.size());
    auto& gl = Gl();
    gl.PixelStorei(GL_PACK_ALIGNMENT, 1);
    gl.ReadPixels(x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bottomFirst.data());
    image.pixels_ = FlippedRows(bottomFirst, std::size_t(width) * 4);
    return image;
}

std::vector<std::uint8_t> Image::EncodePng() const {
    std::vector<std::uint8_t> out;
    if (Empty())
        return out;
    auto append = [](void* context, void* data, int size) {
        auto* bytes = static_cast<std::vector<std::uint8_t>*>(context);
        auto* begin = static_cast<const std::uint8_t*>(data);
        bytes->insert(bytes->end(), begin, begin + size);
    };
    stbi_write_png_to_func(append, &out, width_, height_, 4, pixels_.data(), width_ * 4);
    return out;
}

Base::Status Image::WritePng(const std::filesystem::path& path) const {
    auto bytes = EncodePng();
    if (bytes.empty())
        return Base::Status::Fail("no picture to write to " + path.string());
    return Base::Files::WriteAtomic(path, bytes);
}

std::optional<Image> Image::Decode(std::span<const std::uint8_t> bytes, std::string& error) {
    if (bytes.empty() || bytes.size() > std::size_t(std::numeric_limits<int>::max())) {
        error = "no image data";
        return std::nullopt;
    }
    int width = 0, height = 0, channels = 0;
    if (!stbi_info_from_memory(bytes.data(), static_cast<int>(bytes.size()), &width, &height, &channels)) {
        error = std::string("cannot decode image: ") + stbi_failure_reason();
        return std::nullopt;
    }
    if (width > MaxDimension || height > MaxDimension) {
        error =
            "image of " + std::to_string(width) + " x " + std::to_string(height) + " is larger than allowed";
        return std::nullopt;
    }
    stbi_uc* decoded =
        stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()), &width, &height, &channels, 4);
    if (!decoded) {
        error = std::string("cannot decode image: ") + stbi_failure_reason();
        return std::nullopt;
    }
    Image image(width, height);
    std::memcpy(image.pixels_.data(), decoded, image.pixels_.size());
    stbi_image_free(decoded);
    return image;
}

std::optional<Image> Image::ReadPng(const std::filesystem::path& path, std::string& error) {
    auto bytes = Base::Files::ReadAll(path, &error);
    if (!bytes)
        return std::nullopt;
    auto image = Decode(*bytes, error);
    if (!image)
        error = path.string() + ": " + error;
    return image;
}

}  // namespace Render
