#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace Engine {

/// A picture a camera draws into instead of the screen (see `Camera::SetTargetTexture`): its size in
/// pixels, 8-bit RGBA with a depth buffer while drawn. A camera with a target draws only when asked
/// (`Camera::Render`); the picture it drew last is kept here, first row the top one.
class RenderTexture {
public:
    /// A target of at least one pixel each way (a smaller size is taken as 1).
    RenderTexture(int width, int height);

    int Width() const { return width_; }
    int Height() const { return height_; }

    /// RGBA bytes, rows from the top; empty until the first draw.
    std::span<const std::uint8_t> Pixels() const { return pixels_; }
    bool HasPicture() const { return !pixels_.empty(); }
    /// The back end stores a picture of the target's size (anything else is ignored).
    void SetPixels(std::vector<std::uint8_t> pixels);

private:
    int width_;
    int height_;
    std::vector<std::uint8_t> pixels_;
};

}  // namespace Engine
