/*
 * Turns a vertex and a fragment source into a linked GL program and remembers where its uniforms
 * are. The constructor compiles both stages, links them and stores the program id only when
 * everything succeeded, so an id of 0 marks an invalid program. On the way out of a failure it
 * deletes the GL objects it made and leaves the log in the caller's error string.
 */
#include "platform/render/ShaderProgram.h"

#include <vector>

namespace Render {
namespace {

// Returns the shader object, which the caller must delete, or 0 with the error set. The error is
// left untouched on success.
GLuint Compile(GLenum stage, std::string_view versionLine, std::string_view source, std::string& error) {
    auto& gl = Gl();
    GLuint shader = gl.CreateShader(stage);
    // The two pieces are joined by GL itself. Lengths are passed because a string_view need not
    // end in a zero byte.
    const GLchar* parts[2] = {versionLine.data(), source.data()};
    const GLint lengths[2] = {static_cast<GLint>(versionLine.size()), static_cast<GLint>(source.size())};
    gl.ShaderSource(shader, 2, parts, lengths);
    gl.CompileShader(shader);
    GLint ok = GL_FALSE;
    gl.GetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok == GL_TRUE)
        return shader;
    GLint length = 0;
    gl.GetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
    // At least one zero byte, so that reading the log as a C string below works even when the
    // driver reports no log.
    std::vector<GLchar> log(static_cast<std::size_t>(length > 0 ? length : 1), '\0');
    gl.GetShaderInfoLog(shader, static_cast<GLsizei>(log.size()), nullptr, log.data());
    error = std::string(stage == GL_VERTEX_SHADER ? "vertex" : "fragment") + " stage: " + log.data();
    gl.DeleteShader(shader);
    return 0;
}

}  // namespace

ShaderProgram::ShaderProgram(std::string_view name, std::string_view versionLine,
                             std::string_view vertexSource, std::string_view fragmentSource,
                             std::string& error)
    : name_(name) {
    auto& gl = Gl();
    GLuint vertex = Compile(GL_VERTEX_SHADER, versionLine, vertexSource, error);
    if (!vertex)
        return;
    GLuint fragment = Compile(GL_FRAGMENT_SHADER, versionLine, fragmentSource, error);
    if (!fragment) {
        gl.DeleteShader(vertex);
        return;
    }
    GLuint program = gl.CreateProgram();
    gl.AttachShader(program, vertex);
    gl.AttachShader(program, fragment);
    gl.LinkProgram(program);
    // Shaders attached to a program are only marked for deletion here and go away together with
    // it, so the later paths have just the program to delete.
    gl.DeleteShader(vertex);
    gl.DeleteShader(fragment);
    GLint ok = GL_FALSE;
    gl.GetProgramiv(program, GL_LINK_STATUS, &ok);
    if (ok != GL_TRUE) {
        GLint length = 0;
        gl.GetProgramiv(program, GL_INFO_LOG_LENGTH, &length);
        std::vector<GLchar> log(static_cast<std::size_t>(length > 0 ? length : 1), '\0');
        gl.GetProgramInfoLog(program, static_cast<GLsizei>(log.size()), nullptr, log.data());
        error = std::string("link: ") + log.data();
        gl.DeleteProgram(program);
        return;
    }
    program_ = program;
}

ShaderProgram::~ShaderProgram() {
    // The GL entry point is tested too, so nothing is called when it is not loaded.
    if (program_ && Gl().DeleteProgram)
        Gl().DeleteProgram(program_);
}

void ShaderProgram::Use() const {
    Gl().UseProgram(program_);
}

// A location of -1 is cached as well, so a uniform the program lacks costs one GL query and not
// one per call.
GLint ShaderProgram::Uniform(const char* name) {
    auto it = uniforms_.find(name);
    if (it != uniforms_.end())
        return it->second;
    GLint location = Gl().GetUniformLocation(program_, name);
    uniforms_.emplace(name, location);
    return location;
}

}  // namespace Render
