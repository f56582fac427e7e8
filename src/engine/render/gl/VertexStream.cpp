/*
 * Uploads vertices and draws them at once as triangles or quads. The constructor fixes the vertex
 * layout, and each draw then replaces the whole vertex buffer, while quads share an index buffer
 * that only grows.
 */
#include "engine/render/gl/VertexStream.h"

#include "engine/render/Renderer.h"

#include <epoxy/gl.h>

namespace tolvenar {

VertexStream::VertexStream(std::initializer_list<int> floatsPerAttribute) {
    for (const int floats : floatsPerAttribute) stride += floats * sizeof(float);
    glBindVertexArray(layout.Name());
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer.Name());
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer.Name());
    GLuint location = 0;
    std::size_t offset = 0;
    for (const int floats : floatsPerAttribute) {
        // For `{3, 2, 4}` the stride is 36 bytes and the attributes start at 0, 12 and 20.
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location++, floats, GL_FLOAT, GL_FALSE, static_cast<GLsizei>(stride),
                              reinterpret_cast<const void*>(offset));
        offset += floats * sizeof(float);
    }
}

void VertexStream::Draw(const void* vertices, std::size_t count, bool quads) {
    if (count == 0) return;
    glBindVertexArray(layout.Name());
    // The vertex array does not remember this binding, so glBufferData needs it made again.
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer.Name());
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(count * stride), vertices, GL_STREAM_DRAW);
    // Eight vertices make two quads, so 12 corners and 4 triangles.
    const auto corners = static_cast<GLsizei>(quads ? count / 4 * 6 : count);
    if (quads) {
        IndexQuads(count / 4);
        glDrawElements(GL_TRIANGLES, corners, GL_UNSIGNED_INT, nullptr);
    } else {
        glDrawArrays(GL_TRIANGLES, 0, corners);
    }
    ++Renderer::statistics.drawCalls;
    Renderer::statistics.triangles += corners / 3;
}

void VertexStream::IndexQuads(std::size_t count) {
    if (count <= indexedQuads) return;
    // Indexing twice what is needed keeps a slowly growing stream from rebuilding the indices at
    // each draw.
    indexedQuads = count * 2;
    std::vector<GLuint> indices;
    for (GLuint first = 0; first < indexedQuads * 4; first += 4)
        indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    // The index buffer is bound through the vertex array, so Draw must bind `layout` before
    // calling this.
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(GLuint)), indices.data(),
                 GL_STATIC_DRAW);
}

} // namespace tolvenar
