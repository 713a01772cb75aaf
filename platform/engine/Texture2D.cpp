/*
 * Converts between encoded image files and a flat RGBA byte buffer, and reads or writes single
 * pixels in it. Rows follow each other without padding, so a pixel's offset follows from the width
 * alone.
 */
#include "platform/engine/Texture2D.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <cstring>
#include <limits>
#include <string>

namespace Engine {

// x and y must lie inside the picture. In a picture 4 wide, pixel (1, 2) starts at byte (2 * 4 +
// 1) * 4 = 36.
Color32 Texture2D::At(int x, int y) const {
    const std::uint8_t* p = &pixels_[(std::size_t(y) * width_ + x) * 4];
    return Color32(p[0], p[1], p[2], p[3]);
}

void Texture2D::Set(int x, int y, Color32 c) {
    std::uint8_t* p = &pixels_[(std::size_t(y) * width_ + x) * 4];
    p[0] = c.r;
    p[1] = c.g;
    p[2] = c.b;
    p[3] = c.a;
}

Base::Result<Texture2D> Texture2D::Decode(std::span<const std::uint8_t> bytes) {
    // The decoder takes the length as an int, so larger inputs are refused before the casts below.
    if (bytes.empty() || bytes.size() > std::size_t(std::numeric_limits<int>::max()))
        return Base::Status::Fail("no image data");
    int width = 0, height = 0, channels = 0;
    // Reads the dimensions without decoding the pixels, so an oversized picture is refused before
    // its buffer is allocated.
    if (!stbi_info_from_memory(bytes.data(), static_cast<int>(bytes.size()), &width, &height, &channels))
        return Base::Status::Fail(std::string("cannot decode image: ") + stbi_failure_reason());
    if (width > MaxDimension || height > MaxDimension) {
        return Base::Status::Fail("image of " + std::to_string(width) + " x " + std::to_string(height) +
                                  " is larger than allowed");
    }
    // The final 4 asks for RGBA whatever the file holds, which makes the buffer exactly as large
    // as pixels_.
    stbi_uc* decoded =
        stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()), &width, &height, &channels, 4);
    if (!decoded)
        return Base::Status::Fail(std::string("cannot decode image: ") + stbi_failure_reason());
    Texture2D picture(width, height);
    std::memcpy(picture.pixels_.data(), decoded, picture.pixels_.size());
    stbi_image_free(decoded);
    return picture;
}

std::vector<std::uint8_t> Texture2D::EncodePng() const {
    std::vector<std::uint8_t> out;
    if (Empty())
        return out;
    // The encoder may deliver its output in several pieces; each is added to the end of the vector
    // passed as context.
    auto append = [](void* context, void* data, int size) {
        auto* bytes = static_cast<std::vector<std::uint8_t>*>(context);
        auto* begin = static_cast<const std::uint8_t*>(data);
        bytes->insert(bytes->end(), begin, begin + size);
    };
    stbi_write_png_to_func(append, &out, width_, height_, 4, pixels_.data(), width_ * 4);
    return out;
}

}  // namespace Engine
