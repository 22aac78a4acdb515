#pragma once

#include "engine/render/GLBuffer.h"
#include "engine/render/Renderer.h"

namespace engine {

/// The quads of one pass on the GPU.
class QuadBuffers {
public:
    /// As many as 16-bit indices reach.
    static constexpr std::size_t kMaxQuadsPerCall = 65536 / 4;

    QuadBuffers();

    void upload(std::span<const Quad> quads) { _vertices.upload(quads, GL_STREAM_DRAW); }
    void draw(std::size_t firstQuad, std::size_t quadCount);
    /// Leaves no buffer bound and no attribute array enabled.
    void release() const;

private:
    GLBuffer _vertices{GL_ARRAY_BUFFER};
    GLBuffer _indices{GL_ELEMENT_ARRAY_BUFFER};
};

}  // namespace engine
