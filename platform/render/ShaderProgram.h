#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/render/Gl.h"

namespace Render {

/// A linked GL program made from GLSL ES 3.00-style sources; the version line goes in front at run time.
class ShaderProgram {
public:
    /// Compiles and links; on failure the program is invalid and `error` holds the compiler's log.
    ShaderProgram(std::string_view name, std::string_view versionLine, std::string_view vertexSource,
                  std::string_view fragmentSource, std::string& error);
    ~ShaderProgram();
    ShaderProgram(const ShaderProgram&) = delete;
    ShaderProgram& operator=(const ShaderProgram&) = delete;

    bool IsValid() const { return program_ != 0; }
    const std::string& Name() const { return name_; }
    void Use() const;
    /// The uniform's location (cached), -1 when the program has no such uniform.
    GLint Uniform(const char* name);

private:
    std::string name_;
    GLuint program_ = 0;
    std::unordered_map<std::string, GLint> uniforms_;
};

}  // namespace Render
