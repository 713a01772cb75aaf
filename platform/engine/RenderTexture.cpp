/*
 * Holds a picture whose dimensions are fixed at construction; a 2 by 3 target takes 24 bytes, and
 * any other length leaves the previous picture.
 */
#include "platform/engine/RenderTexture.h"

#include <algorithm>
#include <utility>

namespace Engine {

RenderTexture::RenderTexture(int width, int height)
    : width_(std::max(width, 1)), height_(std::max(height, 1)) {}

void RenderTexture::SetPixels(std::vector<std::uint8_t> pixels) {
    if (pixels.size() == static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * 4)
        pixels_ = std::move(pixels);
}

}  // namespace Engine
