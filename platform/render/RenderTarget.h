#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/base/Result.h"
#include "platform/render/Gl.h"

namespace Render {

/// An offscreen framebuffer with 8-bit RGBA colour and a 24-bit depth buffer, for drawing a camera into a
/// texture. While it lives and is bound, draws land in it; the framebuffer bound before is bound again when
/// it is released or destroyed.
class RenderTarget {
public:
    /// A framebuffer of the size, bound; or why the context cannot make one.
    static Base::Result<std::unique_ptr<RenderTarget>> CreateBound(int width, int height);
    ~RenderTarget();
    RenderTarget(const RenderTarget&) = delete;
    RenderTarget& operator=(const RenderTarget&) = delete;

    int Width() const { return width_; }
    int Height() const { return height_; }
    /// Its pixels, RGBA, first row the top one.
    std::vector<std::uint8_t> ReadPixels() const;

private:
    RenderTarget(int width, int height) : width_(width), height_(height) {}

    int width_;
    int height_;
    GLint previous_ = 0;
    GLuint framebuffer_ = 0;
    GLuint color_ = 0;
    GLuint depth_ = 0;
};

}  // namespace Render
