#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/base/Result.h"
#include "platform/math/Math.h"

namespace Engine {

/// An RGBA picture on the CPU, 8 bits per channel, first row the top one (as image files store it): the
/// page of a sprite atlas, shared by its sprites. The renderer keeps a GPU copy while the picture lives.
class Texture2D {
public:
    /// Pictures arrive with downloaded content: larger ones are refused before anything is allocated.
    static constexpr int MaxDimension = 8192;

    Texture2D() = default;
    /// Transparent black.
    Texture2D(int width, int height)
        : width_(width), height_(height), pixels_(std::size_t(width) * std::size_t(height) * 4) {}

    int Width() const { return width_; }
    int Height() const { return height_; }
    bool Empty() const { return pixels_.empty(); }
    std::span<std::uint8_t> Pixels() { return pixels_; }
    std::span<const std::uint8_t> Pixels() const { return pixels_; }
    Color32 At(int x, int y) const;
    void Set(int x, int y, Color32 c);

    /// Decodes PNG (or another format the image decoder knows) into RGBA, or says why it cannot.
    static Base::Result<Texture2D> Decode(std::span<const std::uint8_t> bytes);
    /// PNG bytes of the picture; empty for an empty picture.
    std::vector<std::uint8_t> EncodePng() const;

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint8_t> pixels_;
};

}  // namespace Engine
