#pragma once

#include <memory>
#include <string>
#include <utility>

#include "platform/engine/Texture2D.h"
#include "platform/math/Math.h"

namespace Engine {

/// A named rect of an atlas page. Its border (in page pixels: x left, y bottom, z right, w top) is the frame
/// a sliced draw keeps at its size while the middle stretches; all zero for a sprite that is only drawn
/// whole. A sprite keeps its page alive, so it may outlive its atlas.
class Sprite {
public:
    Sprite(std::string name, std::shared_ptr<const Texture2D> texture, const Rect& rect,
           const Vector4& border)
        : name_(std::move(name)), texture_(std::move(texture)), rect_(rect), border_(border) {}

    const std::string& Name() const { return name_; }
    const std::shared_ptr<const Texture2D>& Texture() const { return texture_; }
    /// Pixels on the page, origin at the page's bottom-left corner.
    const Rect& GetRect() const { return rect_; }
    const Vector4& Border() const { return border_; }
    bool HasBorder() const { return border_.x > 0 || border_.y > 0 || border_.z > 0 || border_.w > 0; }

private:
    std::string name_;
    std::shared_ptr<const Texture2D> texture_;
    Rect rect_;
    Vector4 border_;
};

}  // namespace Engine
