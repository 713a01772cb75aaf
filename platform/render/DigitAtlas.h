#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace Render {

class FontLibrary;
class Texture;

/// The digits 0 to 9 side by side in one coverage picture, drawn from the font at start-up, each centred in
/// a cell of the same size so a shader can lay numbers out by arithmetic alone (the renderer gives it to
/// shaders as uDigits).
class DigitAtlas {
public:
    static constexpr int CellHeight = 128;
    /// Share of the cell height the digits' ink takes.
    static constexpr float InkHeight = 0.78f;

    /// Draws the digits; nothing when the font does not open.
    static std::optional<DigitAtlas> Build(FontLibrary& fonts);

    int CellWidth() const { return cellWidth_; }
    int Width() const { return cellWidth_ * 10; }
    int Height() const { return CellHeight; }
    /// Cell width over cell height.
    float CellAspect() const { return static_cast<float>(cellWidth_) / CellHeight; }
    /// Coverage 0..255, first row the bottom one.
    const std::vector<std::uint8_t>& Coverage() const { return coverage_; }

    /// The atlas as a mipmapped one-channel texture (needs a GL context).
    std::shared_ptr<Texture> CreateTexture() const;

private:
    int cellWidth_ = 0;
    std::vector<std::uint8_t> coverage_;
};

}  // namespace Render
