#pragma once

#include <filesystem>
#include <memory>
#include <string_view>

namespace Engine {
class Camera;
class RenderTexture;
class Texture2D;
}  // namespace Engine

/// Pictures of cameras that draw into a texture, kept as PNG files: the thumbnail operations' helpers.
class TextureUtils {
public:
    /// `SaveRenderTextureToPNG` into the data directory as `fileName` + ".png" (in its sub-folders, made when
    /// missing); none for a name that would leave the data directory.
    static std::shared_ptr<Engine::Texture2D> SaveRenderTrxtureToPNGPlatformSavePath(
        Engine::Camera* camera, std::string_view fileName);
    /// Draws the camera into its target texture once, copies the picture (grey, fully opaque, when
    /// `removeSaturationColor` is set), writes it as a PNG file (made, or replaced whole) and returns it.
    /// None, with a warning, without a target texture, when the renderer cannot draw it or the file cannot be
    /// written.
    static std::shared_ptr<Engine::Texture2D> SaveRenderTextureToPNG(Engine::Camera* camera,
                                                                     const std::filesystem::path& filePath,
                                                                     bool removeSaturationColor);
    /// A picture of the target's size with what it holds (transparent black before its first draw).
    static std::shared_ptr<Engine::Texture2D> CreateTexture2DFromRenderTexture(
        const Engine::RenderTexture& renderTexture);
};
