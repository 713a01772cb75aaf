#pragma once

#include <cstddef>
#include <initializer_list>

#include "platform/render/Gl.h"

namespace Render {

/// One attribute of an interleaved vertex: its location, component count and type, and its byte offset.
struct VertexAttribute {
    GLuint location;
    GLint components;
    GLenum type;
    GLboolean normalized;
    std::size_t offset;
};

/// A vertex array over one buffer that is filled anew for every draw: the interleaved attributes are set
/// once, each draw uploads its vertices and draws them as triangles. Made with a current GL context.
class StreamVertexArray {
public:
    StreamVertexArray(GLsizei stride, std::initializer_list<VertexAttribute> attributes);
    ~StreamVertexArray();
    StreamVertexArray(const StreamVertexArray&) = delete;
    StreamVertexArray& operator=(const StreamVertexArray&) = delete;

    /// Uploads `count` vertices of the stride's size and draws them as triangles; the array stays bound.
    void DrawTriangles(const void* vertices, std::size_t count);

private:
    GLsizei stride_;
    GLuint vertexArray_ = 0;
    GLuint buffer_ = 0;
};

}  // namespace Render
