/*
 * Uploads a mesh's lists into separate GL buffers and draws them as indexed triangles. The submit
 * methods must run before draw, and the index count they leave behind decides whether draw does
 * anything.
 */
#include "play/effects/mesh/CindexVBO.h"

#include "engine/render/Program.h"

namespace {

template <class T>
void uploadAny(engine::GLBuffer& buffer, const std::vector<T>& elements, GLenum usage) {
    // An empty list leaves the buffer's earlier contents in place.
    if (!elements.empty()) {
        buffer.upload<T>(elements, usage);
    }
}

void feedAttribute(GLuint slot, engine::GLBuffer& buffer, GLint floats) {
    glEnableVertexAttribArray(slot);
    buffer.bind();
    // GL records the bound buffer with this call, so unbinding afterwards is fine. The null
    // pointer means offset 0 in that buffer.
    glVertexAttribPointer(slot, floats, GL_FLOAT, GL_FALSE, 0, nullptr);
    buffer.unbind();
}

}  // namespace

void CindexVBO::submitPos(const std::vector<Cv2>& positions, GLenum usage) {
    uploadAny(_positions, positions, usage);
}

void CindexVBO::submitTexCoord(const std::vector<Cv2>& texCoords, GLenum usage) {
    uploadAny(_texCoords, texCoords, usage);
}

void CindexVBO::submitColor(const std::vector<Cv4>& colors, GLenum usage) {
    uploadAny(_colors, colors, usage);
}

void CindexVBO::submitIndex(const std::vector<CIDTriangle>& triangles, GLenum usage) {
    // Set even for an empty list, so that draw skips the old indices still in the buffer. Two
    // triangles give 6.
    _indexCount = static_cast<GLsizei>(triangles.size() * 3);
    uploadAny(_indices, triangles, usage);
}

void CindexVBO::submit(const Cmesh& mesh, GLenum usage) {
    submitPos(mesh.positions, usage);
    submitTexCoord(mesh.texCoords, usage);
    submitColor(mesh.colors, usage);
    submitIndex(mesh.triangles, usage);
}

void CindexVBO::draw() {
    if (_indexCount == 0) {
        return;
    }
    feedAttribute(engine::kPositionAttribute, _positions, 2);
    feedAttribute(engine::kTexCoordAttribute, _texCoords, 2);
    feedAttribute(engine::kColorAttribute, _colors, 4);
    _indices.bind();
    // The index type must match the 16-bit elements of CIDTriangle.
    glDrawElements(GL_TRIANGLES, _indexCount, GL_UNSIGNED_SHORT, nullptr);
    _indices.unbind();
    engine::disableAttributeArrays();
}
