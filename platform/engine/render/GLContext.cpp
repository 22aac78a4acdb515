/*
 * Numbers the contexts from 1 as they open, so that names made under a closed one can be told from
 * current ones.
 */
#include "engine/render/GLContext.h"

#include <GLES2/gl2.h>

namespace engine::gl {
namespace {
unsigned contextsOpened = 0;
unsigned current = 0;
}  // namespace

void openContext() {
    current = ++contextsOpened;
    glDisable(GL_DITHER);
}

void closeContext() {
    current = 0;
}

unsigned currentContext() {
    return current;
}

void bindWindow() {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

}  // namespace engine::gl
