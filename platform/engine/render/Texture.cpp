#include "engine/render/Texture.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <optional>

#include "base/WorkerPool.h"
#include "engine/render/GLContext.h"
#include "engine/render/PictureStalls.h"

namespace engine {
namespace {

/// Small beside the time that a frame spends on uploads, which a strip may overrun.
constexpr int kStripBytes = 128 * 1024;

bool picturesDeferred = false;

}  // namespace

void Texture::deferPictures(bool defer) {
    picturesDeferred = defer;
}

bool Texture::arePicturesDeferred() {
    return picturesDeferred;
}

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
    if (gl::currentContext() == 0) {
        // Decoded pixels would wait for a window that may never come, taking more room than the file.
        texture->_encoded = std::move(bytes);
        return texture;
    }
    texture->_decoding = std::make_unique<PendingPicture>(base::WorkerPool::shared(), std::move(bytes), *size);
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

bool Texture::isOpaqueWithin(const Rect& texCoords) const {
    // Linear filtering reaches half a pixel beyond the coordinates, and clamping keeps it within the picture.
    const auto span = [](float from, float to, float side) {
        return std::pair(std::max(std::min(from, to) * side - 1, 0.0F), std::min(std::max(from, to) * side + 1, side));
    };
    const auto [left, right] = span(texCoords.minX(), texCoords.maxX(), _size.width);
    const auto [top, bottom] = span(texCoords.minY(), texCoords.maxY(), _size.height);
    return _opaqueCells.cover({left, top, right - left, bottom - top});
}

void Texture::write(int x, int y, Image patch) {
    _opaque = false;
    _opaqueCells = {};
    _patches.push_back({x, y, std::move(patch)});
}

bool Texture::isDecoding() const {
    return _decoding && !_decoding->isReady();
}

void Texture::waitForPicture() const {
    if (_decoding) {
        const PictureStalls::Timer timer;
        _decoding->wait();
    }
}

void Texture::decodeHereUnlessStarted() {
    if (_decoding) {
        const PictureStalls::Timer timer(PictureStalls::Timer::Kind::BesideWorkers);
        _decoding->decodeHereUnlessStarted();
    }
}

PreparedPicture Texture::takePixels() {
    if (_decoding) {
        return std::exchange(_decoding, nullptr)->take();
    }
    if (!_encoded.empty()) {
        return PreparedPicture::decode(std::exchange(_encoded, {}), _size);
    }
    return PreparedPicture::prepare(std::exchange(_image, {}));
}

bool Texture::uploadUntil(std::chrono::steady_clock::time_point deadline) {
    if (!_strips) {
        if (!_decoding || !_decoding->isReady() || std::chrono::steady_clock::now() >= deadline) {
            return isPending();
        }
        const PictureStalls::Timer timer;
        allocateStorage();
        _strips = std::make_unique<Strips>(takePixels());
    }
    const PictureStalls::Timer timer;
    uploadStrips(deadline);
    return isPending();
}

void Texture::upload() {
    if (_context != gl::currentContext()) {
        // A picture's upload, with its decoding or the wait for it. The storage of a blank texture to be drawn into,
        // and the glyphs that labels write into theirs, are not pictures.
        std::optional<PictureStalls::Timer> timer;
        if (_decoding || !_encoded.empty() || !_image.isEmpty()) {
            timer.emplace();
        }
        allocate();
    } else if (_strips) {
        const PictureStalls::Timer timer;
        uploadStrips(std::chrono::steady_clock::time_point::max());
    }
    for (const Patch& patch : _patches) {
        glBindTexture(GL_TEXTURE_2D, _name);
        glTexSubImage2D(GL_TEXTURE_2D, 0, patch.x, patch.y, patch.image.getWidth(), patch.image.getHeight(), GL_RGBA,
                        GL_UNSIGNED_BYTE, patch.image.data());
    }
    _patches.clear();
}

void Texture::allocate() {
    allocateStorage();
    _strips = std::make_unique<Strips>(takePixels());
    uploadStrips(std::chrono::steady_clock::time_point::max());
}

void Texture::allocateStorage() {
    const auto width = static_cast<int>(_size.width);
    const auto height = static_cast<int>(_size.height);
    _context = gl::currentContext();
    glGenTextures(1, &_name);
    glBindTexture(GL_TEXTURE_2D, _name);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // The texture's storage lives as long as the texture, and the decoded pixels only until they are uploaded. Made
    // first, the storage does not sit above the hole that the pixels leave.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
}

void Texture::uploadStrips(std::chrono::steady_clock::time_point deadline) {
    const auto width = static_cast<int>(_size.width);
    const auto height = static_cast<int>(_size.height);
    Image& image = _strips->pixels.image;
    if (!image.isEmpty()) {
        const int rowsPerStrip = std::max(1, kStripBytes / (width * static_cast<int>(sizeof(Color))));
        glBindTexture(GL_TEXTURE_2D, _name);
        while (_strips->nextRow < height && std::chrono::steady_clock::now() < deadline) {
            const int rows = std::min(rowsPerStrip, height - _strips->nextRow);
            glTexSubImage2D(GL_TEXTURE_2D, 0, 0, _strips->nextRow, width, rows, GL_RGBA, GL_UNSIGNED_BYTE,
                            image.data() + static_cast<std::ptrdiff_t>(_strips->nextRow) * width);
            _strips->nextRow += rows;
        }
        if (_strips->nextRow < height) {
            return;
        }
    }
    _opaque = _strips->pixels.opaque && _patches.empty();
    _opaqueCells = _patches.empty() ? std::move(_strips->pixels.cells) : OpaqueCells();
    if (!image.isEmpty()) {
        // Giving a picture's pages back to the system takes milliseconds.
        base::freeElsewhere(std::move(image));
    }
    _strips.reset();
}

void Texture::bind() {
    glBindTexture(GL_TEXTURE_2D, getGLName());
}

unsigned Texture::getGLName() {
    upload();
    return _name;
}

}  // namespace engine
