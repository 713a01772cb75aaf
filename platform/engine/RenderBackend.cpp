/*
 * The base back end refuses to draw into textures, while the null one fills the target with the
 * camera's clear colour and counts the call.
 */
#include "platform/engine/RenderBackend.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "platform/engine/Camera.h"
#include "platform/engine/RenderTexture.h"

namespace Engine {
namespace {

std::uint8_t Byte(float channel) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f));
}

}  // namespace

bool RenderBackend::RenderToTexture(Camera&, RenderTexture&) {
    return false;
}

bool NullRenderBackend::RenderToTexture(Camera& camera, RenderTexture& target) {
    ++textureRenders;
    std::uint8_t clear[4] = {0, 0, 0, 0};
    if (camera.ClearFlags() == CameraClearFlags::SolidColor ||
        camera.ClearFlags() == CameraClearFlags::Skybox) {
        const Color& c = camera.BackgroundColor();
        clear[0] = Byte(c.r);
        clear[1] = Byte(c.g);
        clear[2] = Byte(c.b);
        clear[3] = Byte(c.a);
    }
    // Widening the first factor keeps the product out of int arithmetic. The length is exactly
    // what SetPixels accepts.
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(target.Width()) * target.Height() * 4);
    for (std::size_t i = 0; i < pixels.size(); i += 4)
        std::copy(clear, clear + 4, pixels.begin() + static_cast<std::ptrdiff_t>(i));
    target.SetPixels(std::move(pixels));
    return true;
}

}  // namespace Engine
