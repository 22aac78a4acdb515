#include "engine/render/RenderTexture.h"

#include <GLES2/gl2.h>

#include <algorithm>

#include "engine/Director.h"
#include "engine/render/GLContext.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"

namespace engine {

Ref<RenderTexture> RenderTexture::create(int widthPixels, int heightPixels) {
    return makeRef<RenderTexture>(widthPixels, heightPixels);
}

RenderTexture::RenderTexture(int widthPixels, int heightPixels)
    : _target(Texture::createBlank(std::max(1, widthPixels), std::max(1, heightPixels))) {
    setTexture(_target);
    setFlippedY(true);
    // Its storage is made now, while it is being set up, and not in the frame that first draws into it.
    if (bindFrameBuffer()) {
        gl::bindWindow();
    }
}

RenderTexture::~RenderTexture() {
    if (gl::isCurrent(_context)) {
        glDeleteFramebuffers(1, &_frameBuffer);
    }
}

bool RenderTexture::bindFrameBuffer() {
    if (gl::currentContext() == 0) {
        return false;
    }
    if (!gl::isCurrent(_context)) {
        _context = gl::currentContext();
        glGenFramebuffers(1, &_frameBuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, _frameBuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _target->getGLName(), 0);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, _frameBuffer);
    return true;
}

Rect RenderTexture::capture(Node& node, Color clearColor, const Affine& parentToWorld) {
    if (!bindFrameBuffer()) {
        return {};
    }
    TextureCache::getInstance().uploadNew();
    const bool wasVisible = node.isVisible();
    node.setVisible(true);
    Renderer& renderer = Director::getInstance().getRenderer();
    renderer.render(node, parentToWorld, Rect({}, _target->getSize()), clearColor);
    node.setVisible(wasVisible);
    gl::bindWindow();
    return renderer.getDrawnArea();
}

Image RenderTexture::readPixels() {
    if (!bindFrameBuffer()) {
        return {};
    }
    const Size pixels = _target->getSize();
    Image image = Image::readFrameBuffer(static_cast<int>(pixels.width), static_cast<int>(pixels.height));
    gl::bindWindow();
    return image;
}

}  // namespace engine
