#pragma once

#include <GLES2/gl2.h>

#include <span>

namespace engine {

/// A GL buffer object, generated when it is first bound.
class GLBuffer {
public:
    explicit GLBuffer(GLenum target) : _target(target) {}
    GLBuffer(const GLBuffer&) = delete;
    GLBuffer& operator=(const GLBuffer&) = delete;
    ~GLBuffer();

    void bind();
    void unbind() const { glBindBuffer(_target, 0); }

    /// Replaces the content, and leaves the buffer unbound.
    template <class T>
    void upload(std::span<const T> elements, GLenum usage) {
        bind();
        glBufferData(_target, static_cast<GLsizeiptr>(elements.size_bytes()), elements.data(), usage);
        unbind();
    }

private:
    GLenum _target;
    GLuint _name = 0;
    unsigned _context = 0;
};

}  // namespace engine
