/*
 * Generates a new buffer name when the context has changed since the last bind; its content must
 * then be uploaded again.
 */
#include "engine/render/GLBuffer.h"

#include "engine/render/GLContext.h"

namespace engine {

GLBuffer::~GLBuffer() {
    if (gl::isCurrent(_context)) {
        glDeleteBuffers(1, &_name);
    }
}

void GLBuffer::bind() {
    if (_context != gl::currentContext()) {
        _context = gl::currentContext();
        glGenBuffers(1, &_name);
    }
    glBindBuffer(_target, _name);
}

}  // namespace engine
