/*
 * Creates an offscreen framebuffer, binds it, and reads its pixels back. The object remembers the
 * framebuffer bound before it and rebinds that one on destruction, so nested targets must be
 * destroyed in reverse order of creation.
 */
#include "platform/render/RenderTarget.h"

#include <string>

#include "platform/render/Image.h"

namespace Render {

Base::Result<std::unique_ptr<RenderTarget>> RenderTarget::CreateBound(int width, int height) {
    auto& gl = Gl();
    std::unique_ptr<RenderTarget> target(new RenderTarget(width, height));
    // Must be read before the new framebuffer is bound, or the target would remember itself.
    gl.GetIntegerv(GL_FRAMEBUFFER_BINDING, &target->previous_);
    gl.GenFramebuffers(1, &target->framebuffer_);
    gl.BindFramebuffer(GL_FRAMEBUFFER, target->framebuffer_);
    gl.GenRenderbuffers(1, &target->color_);
    gl.BindRenderbuffer(GL_RENDERBUFFER, target->color_);
    gl.RenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
    gl.FramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, target->color_);
    gl.GenRenderbuffers(1, &target->depth_);
    gl.BindRenderbuffer(GL_RENDERBUFFER, target->depth_);
    gl.RenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
    gl.FramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, target->depth_);
    gl.BindRenderbuffer(GL_RENDERBUFFER, 0);
    const GLenum status = gl.CheckFramebufferStatus(GL_FRAMEBUFFER);
    // Returning destroys the target, which rebinds the previous framebuffer and deletes the names
    // made so far.
    if (status != GL_FRAMEBUFFER_COMPLETE)
        return Base::Status::Fail("the framebuffer is not complete (status " + std::to_string(status) + ")");
    return target;
}

RenderTarget::~RenderTarget() {
    auto& gl = Gl();
    gl.BindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous_));
    gl.DeleteRenderbuffers(1, &depth_);
    gl.DeleteRenderbuffers(1, &color_);
    gl.DeleteFramebuffers(1, &framebuffer_);
}

// Reads whichever framebuffer is bound for reading, so this target must still be bound. GL gives
// the bottom row first, hence the flip; a 4x2 target yields 32 bytes.
std::vector<std::uint8_t> RenderTarget::ReadPixels() const {
    std::vector<std::uint8_t> bottomFirst(static_cast<std::size_t>(width_) * height_ * 4);
    auto& gl = Gl();
    gl.PixelStorei(GL_PACK_ALIGNMENT, 1);
    gl.ReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, bottomFirst.data());
    return Image::FlippedRows(bottomFirst, static_cast<std::size_t>(width_) * 4);
}

}  // namespace Render
