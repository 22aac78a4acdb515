/*
 * Draws ranges of quads as indexed triangles from one vertex buffer. The indices are written once
 * and serve each range, because `draw` moves the attribute pointers to the first quad instead.
 * Quads must be uploaded before they are drawn.
 */
#include "engine/render/QuadBuffers.h"

#include <cstddef>

#include "engine/render/Program.h"

namespace engine {
namespace {

// Two triangles that share the edge between corners 1 and 2 and wind the same way.
constexpr std::array<GLushort, 6> kQuadIndices{0, 1, 2, 2, 1, 3};

void pointAttribute(GLuint slot, GLint components, GLenum type, std::size_t offset) {
    glEnableVertexAttribArray(slot);
    // Only bytes are normalised, so a colour channel of 255 reaches the shader as 1.0.
    glVertexAttribPointer(slot, components, type, type == GL_UNSIGNED_BYTE, sizeof(Vertex),
                          reinterpret_cast<const void*>(offset));  // NOLINT(performance-no-int-to-ptr)
}

}  // namespace

QuadBuffers::QuadBuffers() {
    std::vector<GLushort> indices(kMaxQuadsPerCall * kQuadIndices.size());
    for (std::size_t at = 0; at < indices.size(); ++at) {
        // Entry 8 is the third of the second quad: 8 / 6 * 4 + 2 = 6. The last quad ends at vertex
        // 65535, the most a GLushort holds.
        indices[at] = static_cast<GLushort>(at / kQuadIndices.size() * 4 + kQuadIndices[at % kQuadIndices.size()]);
    }
    _indices.upload<GLushort>(indices, GL_STATIC_DRAW);
}

void QuadBuffers::draw(std::size_t firstQuad, std::size_t quadCount) {
    // The pointers set below refer to whichever array buffer is bound at that moment, so this
    // comes first.
    _vertices.bind();
    _indices.bind();
    const std::size_t start = firstQuad * sizeof(Quad);
    pointAttribute(kPositionAttribute, 2, GL_FLOAT, start + offsetof(Vertex, position));
    pointAttribute(kTexCoordAttribute, 2, GL_FLOAT, start + offsetof(Vertex, texCoord));
    pointAttribute(kColorAttribute, 4, GL_UNSIGNED_BYTE, start + offsetof(Vertex, color));
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(quadCount * kQuadIndices.size()), GL_UNSIGNED_SHORT, nullptr);
}

void QuadBuffers::release() const {
    disableAttributeArrays();
    _vertices.unbind();
    _indices.unbind();
}

}  // namespace engine
