#include "engine/render/Texture.h"

#include <GLES2/gl2.h>

#include "base/Log.h"
#include "engine/render/GLContext.h"

namespace engine {
namespace {

/// Gives each transparent pixel the colour of a visible neighbour, so that filtering leaves no dark fringe.
/// Tells whether the picture is opaque throughout.
bool bleedEdges(Image& image) {
    const int width = image.getWidth();
    const int height = image.getHeight();
    bool opaque = true;
    Color* pixel = image.data();
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x, ++pixel) {
            opaque = opaque && pixel->a == kOpaque;
            if (pixel->a != 0) {
                continue;
            }
            const Color* donor = x > 0 && pixel[-1].a               ? pixel - 1
                                 : x + 1 < width && pixel[1].a      ? pixel + 1
                                 : y > 0 && pixel[-width].a         ? pixel - width
                                 : y + 1 < height && pixel[width].a ? pixel + width
                                                                    : nullptr;
            if (donor) {
                *pixel = donor->withAlpha(0);
            }
        }
    }
    return opaque;
}

}  // namespace

Ref<Texture> Texture::create(Image image) {
    auto texture = createBlank(image.getWidth(), image.getHeight());
    texture->_image = std::move(image);
    return texture;
}

Ref<Texture> Texture::createFromEncoded(std::string bytes) {
    const auto size = Image::measure(bytes);
    if (!size) {
        return nullptr;
    }
    auto texture = makeRef<Texture>(*size);
    texture->_encoded = std::move(bytes);
    return texture;
}

Ref<Texture> Texture::createBlank(int width, int height) {
    return makeRef<Texture>(Size(width, height));
}

Texture::~Texture() {
    if (gl::isCurrent(_context)) {
        glDeleteTextures(1, &_name);
    }
}

void Texture::write(int x, int y, Image patch) {
    _opaque = false;
    _patches.push_back({x, y, std::move(patch)});
}

void Texture::upload() {
    if (_context != gl::currentContext()) {
        allocate();
    }
    for (const Patch& patch : _patches) {
        glBindTexture(GL_TEXTURE_2D, _name);
        glTexSubImage2D(GL_TEXTURE_2D, 0, patch.x, patch.y, patch.image.getWidth(), patch.image.getHeight(), GL_RGBA,
                        GL_UNSIGNED_BYTE, patch.image.data());
    }
    _patches.clear();
}

void Texture::allocate() {
    const auto width = static_cast<int>(_size.width);
    const auto height = static_cast<int>(_size.height);
    _context = gl::currentContext();
    glGenTextures(1, &_name);
    glBindTexture(GL_TEXTURE_2D, _name);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // The texture's storage lives as long as the texture, and the decoded pixels only for this call. Made first, the
    // storage does not sit above the hole that the pixels leave.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);

    Image image = std::exchange(_image, {});
    if (!_encoded.empty()) {
        image = Image::decode(std::exchange(_encoded, {}));
        if (image.isEmpty()) {
            base::log("a picture of %d x %d pixels is damaged", width, height);
            image = Image(width, height);
        }
    }
    _opaque = !image.isEmpty() && bleedEdges(image) && _patches.empty();
    if (!image.isEmpty()) {
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, image.data());
    }
}

void Texture::bind() {
    glBindTexture(GL_TEXTURE_2D, getGLName());
}

unsigned Texture::getGLName() {
    upload();
    return _name;
}

}  // namespace engine
