#pragma once

#include "engine/render/GLBuffer.h"
#include "play/effects/mesh/Cmesh.h"

/// A mesh on the GPU. Everything here needs the GL context; `usage` is GL's stream, static or dynamic draw.
class CindexVBO {
public:
    void submitPos(const std::vector<Cv2>& positions, GLenum usage);
    void submitTexCoord(const std::vector<Cv2>& texCoords, GLenum usage);
    void submitColor(const std::vector<Cv4>& colors, GLenum usage);
    void submitIndex(const std::vector<CIDTriangle>& triangles, GLenum usage);
    void submit(const Cmesh& mesh, GLenum usage);

    /// For the body of a custom draw command, which brings the program, the texture and the blend function.
    void draw();

private:
    engine::GLBuffer _positions{GL_ARRAY_BUFFER};
    engine::GLBuffer _texCoords{GL_ARRAY_BUFFER};
    engine::GLBuffer _indices{GL_ELEMENT_ARRAY_BUFFER};
    engine::GLBuffer _colors{GL_ARRAY_BUFFER};
    GLsizei _indexCount = 0;
};
