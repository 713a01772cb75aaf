#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/base/Result.h"
#include "platform/base/Status.h"
#include "platform/render/ShaderDefinition.h"

namespace Engine {
class AssetSource;
}

namespace Render {

class Shader;

/// The shaders the renderer draws materials with, by the material's shader name, built for the current GL
/// context. "Standard" is the platform's own and always there; the owners of other shaders add them (the
/// game adds its own at start-up).
class ShaderLibrary {
public:
    static constexpr const char* StandardName = "Standard";

    explicit ShaderLibrary(std::string glslVersionLine);
    ~ShaderLibrary();
    ShaderLibrary(const ShaderLibrary&) = delete;
    ShaderLibrary& operator=(const ShaderLibrary&) = delete;

    /// Builds every variant of the shader and keeps it under its name, replacing one of that name. A shader
    /// that does not build is refused with the reason, and the library stays as it was.
    Base::Status Add(ShaderDefinition definition);
    /// A definition of that name with its two sources read as text assets of `source`, the rest left to the
    /// caller; fails naming the source that cannot be read.
    static Base::Result<ShaderDefinition> ReadDefinition(std::string name,
                                                         const std::shared_ptr<Engine::AssetSource>& source,
                                                         std::string_view vertexPath,
                                                         std::string_view fragmentPath);
    /// The shader of that name, or null.
    const Shader* Find(std::string_view name) const;
    /// "Standard", or null when it did not build (the reason was logged).
    const Shader* Standard() const { return standard_; }

private:
    std::string glslVersionLine_;
    std::map<std::string, std::unique_ptr<Shader>, std::less<>> shaders_;
    const Shader* standard_ = nullptr;
};

}  // namespace Render
