/*
 * Draws a camera into its target texture and keeps the result both as a PNG file and as a picture
 * in memory. The entry point that takes a file name checks the name and makes the folder, then
 * passes the full path to `SaveRenderTextureToPNG`, which draws, copies, optionally greys and
 * writes. Each failure on the way logs a warning and returns null, even when only the file could
 * not be written.
 */
#include "game/coloring/TextureUtils.h"

#include <algorithm>
#include <string>

#include "game/core/utils/DebugUtils.h"
#include "platform/base/Files.h"
#include "platform/engine/Application.h"
#include "platform/engine/Camera.h"
#include "platform/engine/RenderTexture.h"
#include "platform/engine/Texture2D.h"

namespace {

/// Saturation 0 keeps the value (the brightest channel) as the grey, whatever the hue.
void RemoveSaturation(Engine::Texture2D& texture) {
    // Four bytes per pixel, with the alpha last: (200, 120, 40, 90) becomes (200, 200, 200, 255).
    auto pixels = texture.Pixels();
    for (std::size_t i = 0; i + 3 < pixels.size(); i += 4) {
        const std::uint8_t value = std::max({pixels[i], pixels[i + 1], pixels[i + 2]});
        pixels[i] = pixels[i + 1] = pixels[i + 2] = value;
        pixels[i + 3] = 255;
    }
}

}  // namespace

std::shared_ptr<Engine::Texture2D> TextureUtils::SaveRenderTrxtureToPNGPlatformSavePath(
    Engine::Camera* camera, std::string_view fileName) {
    // The extension is added before the check, so the path that is checked is the one that gets
    // written.
    const std::filesystem::path relative(std::string(fileName) + ".png");
    // An empty name needs its own test, as it would otherwise give a file called just ".png".
    if (fileName.empty() || !Base::Files::StaysInside(relative)) {
        DebugUtils::LogWarning("Failed save renderTexture to PNG : refused file name '" +
                               std::string(fileName) + "'");
        return nullptr;
    }
    const std::filesystem::path path = Engine::Application::PersistentDataPath() / relative;
    // A name such as "a/b" needs the folder "a" before the file can be written.
    if (Base::Status made = Base::Files::CreateDirectories(path.parent_path()); !made) {
        DebugUtils::LogWarning("Failed save renderTexture to PNG : " + made.Message());
        return nullptr;
    }
    return SaveRenderTextureToPNG(camera, path, false);
}

std::shared_ptr<Engine::Texture2D> TextureUtils::SaveRenderTextureToPNG(Engine::Camera* camera,
                                                                        const std::filesystem::path& filePath,
                                                                        bool removeSaturationColor) {
    if (!camera || !camera->TargetTexture()) {
        DebugUtils::LogWarning("Failed save renderTexture to PNG : renderCamera.targetTexture == null");
        return nullptr;
    }
    std::shared_ptr<Engine::RenderTexture> target = camera->TargetTexture();
    // Must come before the copy, which takes whatever the target holds and would otherwise pick up
    // an earlier picture.
    if (!camera->Render()) {
        DebugUtils::LogWarning("Failed save renderTexture to PNG : the renderer cannot draw into a texture");
        return nullptr;
    }
    std::shared_ptr<Engine::Texture2D> texture = CreateTexture2DFromRenderTexture(*target);
    if (removeSaturationColor)
        RemoveSaturation(*texture);
    // Written whole and renamed over any older picture, so the file never keeps bytes of an older one.
    if (Base::Status written = Base::Files::WriteAtomic(filePath, texture->EncodePng()); !written) {
        DebugUtils::LogWarning("Failed save renderTexture to PNG : " + written.Message());
        return nullptr;
    }
    return texture;
}

std::shared_ptr<Engine::Texture2D> TextureUtils::CreateTexture2DFromRenderTexture(
    const Engine::RenderTexture& renderTexture) {
    // Made with the target's width and height because the copy below does not check bounds: the
    // destination must have room for all the source pixels.
    auto texture = std::make_shared<Engine::Texture2D>(renderTexture.Width(), renderTexture.Height());
    if (renderTexture.HasPicture())
        std::copy(renderTexture.Pixels().begin(), renderTexture.Pixels().end(), texture->Pixels().begin());
    return texture;
}
