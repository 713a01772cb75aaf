#pragma once

#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "platform/math/Math.h"

namespace Engine {

class AssetSource;

/// A shader name with named float, colour and texture properties. Renderers share materials; a property
/// set on a shared material shows on every renderer using it.
class Material {
public:
    Material() = default;
    explicit Material(std::string shader) : shader_(std::move(shader)) {}
    /// A new material with the same shader and properties.
    Material(const Material& other) = default;
    Material& operator=(const Material& other) = default;

    std::string name;

    const std::string& Shader() const { return shader_; }
    void SetShader(std::string shader) { shader_ = std::move(shader); }
    int RenderQueue() const { return renderQueue_; }
    void SetRenderQueue(int queue) { renderQueue_ = queue; }

    bool HasProperty(std::string_view property) const;
    float GetFloat(std::string_view property) const;
    void SetFloat(std::string_view property, float value) { floats_[std::string(property)] = value; }
    Color GetColor(std::string_view property) const;
    void SetColor(std::string_view property, const Color& value) { colors_[std::string(property)] = value; }
    /// Texture properties hold asset paths; the renderer resolves them.
    std::string GetTexture(std::string_view property) const;
    void SetTexture(std::string_view property, std::string path) {
        textures_[std::string(property)] = std::move(path);
    }

    /// Copies every property of another material onto this one (the shader stays).
    void CopyPropertiesFromMaterial(const Material& other);

    const std::map<std::string, float, std::less<>>& Floats() const { return floats_; }
    const std::map<std::string, Color, std::less<>>& Colors() const { return colors_; }

    // Asset protocol (see Assets): a JSON file {"shader", "renderQueue", "floats", "colors", "textures"}.
    static std::string FileFor(std::string_view path);
    static std::shared_ptr<Material> Decode(std::span<const std::uint8_t> bytes,
                                            const std::shared_ptr<AssetSource>&, const std::string& file,
                                            std::string& error);

private:
    std::string shader_ = "Standard";
    int renderQueue_ = 2000;
    std::map<std::string, float, std::less<>> floats_;
    std::map<std::string, Color, std::less<>> colors_;
    std::map<std::string, std::string, std::less<>> textures_;
};

}  // namespace Engine
