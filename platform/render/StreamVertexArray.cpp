/*
 * Draws triangle lists from memory that changes with every call. The constructor records the
 * vertex layout in a vertex array, and DrawTriangles replaces the buffer's contents and draws
 * them.
 */
#include "platform/render/StreamVertexArray.h"

namespace Render {

StreamVertexArray::StreamVertexArray(GLsizei stride, std::initializer_list<VertexAttribute> attributes)
    : stride_(stride) {
    auto& gl = Gl();
    gl.GenVertexArrays(1, &vertexArray_);
    gl.GenBuffers(1, &buffer_);
    gl.BindVertexArray(vertexArray_);
    // Each attribute pointer records the buffer bound at that moment, so the buffer must be bound
    // before the loop.
    gl.BindBuffer(GL_ARRAY_BUFFER, buffer_);
    for (const VertexAttribute& a : attributes) {
        gl.EnableVertexAttribArray(a.location);
        gl.VertexAttribPointer(a.location, a.components, a.type, a.normalized, stride_,
                               reinterpret_cast<void*>(a.offset));
    }
    gl.BindVertexArray(0);
}

StreamVertexArray::~StreamVertexArray() {
    auto& gl = Gl();
    // Without loaded GL entry points there is nothing to call.
    if (!gl.DeleteBuffers)
        return;
    if (buffer_)
        gl.DeleteBuffers(1, &buffer_);
    if (vertexArray_)
        gl.DeleteVertexArrays(1, &vertexArray_);
}

void StreamVertexArray::DrawTriangles(const void* vertices, std::size_t count) {
    auto& gl = Gl();
    gl.BindVertexArray(vertexArray_);
    // The array buffer binding is not part of the vertex array, so BufferData needs it bound
    // again.
    gl.BindBuffer(GL_ARRAY_BUFFER, buffer_);
    // With a stride of 20, six vertices upload 120 bytes.
    gl.BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(count * static_cast<std::size_t>(stride_)),
                  vertices, GL_STREAM_DRAW);
    gl.DrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(count));
}

}  // namespace Render
