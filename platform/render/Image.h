#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/base/Status.h"
#include "platform/math/Math.h"

namespace Render {

/// An RGBA picture on the CPU, 8 bits per channel, first row the top one.
class Image {
public:
    Image() = default;
    Image(int width, int height) : width_(width), height_(height), pixels_(std::size_t(width) * height * 4) {}

    int Width() const { return width_; }
    int Height() const { return height_; }
    bool Empty() const { return pixels_.empty(); }
    std::span<std::uint8_t> Pixels() { return pixels_; }
    std::span<const std::uint8_t> Pixels() const { return pixels_; }
    Engine::Color32 At(int x, int y) const;
    void Set(int x, int y, Engine::Color32 c);

    /// Rows of `rowBytes` bytes in the other order (top-first becomes bottom-first, and back).
    static std::vector<std::uint8_t> FlippedRows(std::span<const std::uint8_t> pixels, std::size_t rowBytes);
    /// The current framebuffer's pixels in a rect (origin bottom-left), flipped to top-first rows.
    static Image ReadFramebuffer(int x, int y, int width, int height);

    /// PNG bytes of the picture.
    std::vector<std::uint8_t> EncodePng() const;
    /// Writes a PNG file atomically.
    Base::Status WritePng(const std::filesystem::path& path) const;
    /// Decodes PNG (or any format the image decoder knows) into RGBA; nothing with the reason on failure.
    static std::optional<Image> Decode(std::span<const std::uint8_t> bytes, std::string& error);
    static std::optional<Image> ReadPng(const std::filesystem::path& path, std::string& error);

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint8_t> pixels_;
};

}  // namespace Render
