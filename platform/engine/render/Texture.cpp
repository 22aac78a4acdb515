#include "engine/render/Texture.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <optional>

#include "base/Stalls.h"
#include "base/WorkerPool.h"
#include "engine/render/GLContext.h"
#include "engine/render/PictureStalls.h"

namespace engine {
namespace {

bool picturesDeferred = false;

/// Storage that a texture let go of, for the next one of its size.
struct SpareStorage {
    unsigned context = 0;
    int width = 0;
    int height = 0;
    unsigned name = 0;

    std::size_t bytes() const { return static_cast<std::size_t>(width) * height * sizeof(Color); }
};

/// The oldest first.
std::vector<SpareStorage>& spares() {
    static std::vector<SpareStorage> kept;
    return kept;
}

std::size_t& spareBytes() {
    static std::size_t bytes = 0;
    return bytes;
}

/// The name of spare storage of this size, or 0; the most recently let go, whose pages are the likeliest to be warm.
unsigned takeSpare(int width, int height) {
    auto& kept = spares();
    const auto found = std::find_if(kept.rbegin(), kept.rend(), [&](const SpareStorage& spare) {
        return spare.width == width && spare.height == height && gl::isCurrent(spare.context);
    });
    if (found == kept.rend()) {
        return 0;
    }
    const unsigned name = found->name;
    spareBytes() -= found->bytes();
    kept.erase(std::next(found).base());
    return name;
}

}  // namespace

void Texture::deferPictures(bool defer) {
    picturesDeferred = defer;
}

bool Texture::arePicturesDeferred() {
    return picturesDeferred;
}

void Texture::deleteSpareStorage(std::size_t keptBytes) {
    auto& kept = spares();
    std::size_t dropped = 0;
    while (dropped < kept.size() && spareBytes() > keptBytes) {
        const SpareStorage& spare = kept[dropped++];
        spareBytes() -= spare.bytes();
        if (gl::isCurrent(spare.context)) {
            const base::Stalls::Timer timer(base::Stalls::Kind::Texture);
            glDeleteTextures(1, &spare.name);
        }
    }
    kept.erase(kept.begin(), kept.begin() + static_cast<std::ptrdiff_t>(dropped));
}

std::size_t Texture::spareStorageBytes() {
    return spareBytes();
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
    if (_name != 0 && gl::isCurrent(_context)) {
        // Deleting it now could cost a frame that the player sees milliseconds; it waits for the next shut cover.
        const SpareStorage spare{_context, static_cast<int>(_size.width), static_cast<int>(_size.height), _name};
        spareBytes() += spare.bytes();
        spares().push_back(spare);
    }
}

namespace {

/// The pixels that a quad with these texture coordinates can reach: linear filtering reaches half a pixel beyond the
/// coordinates, and clamping keeps it within the picture.
Rect reachOf(const Rect& texCoords, Size size) {
    const auto span = [](float from, float to, float side) {
        return std::pair(std::max(std::min(from, to) * side - 1, 0.0F), std::min(std::max(from, to) * side + 1, side));
    };
    const auto [left, right] = span(texCoords.minX(), texCoords.maxX(), size.width);
    const auto [top, bottom] = span(texCoords.minY(), texCoords.maxY(), size.height);
    return {left, top, right - left, bottom - top};
}

}  // namespace

bool Texture::isOpaqueWithin(const Rect& texCoords) const {
    return _opaquePixels.cover(reachOf(texCoords, _size));
}

bool Texture::isClearWithin(const Rect& texCoords) const {
    return _clearPixels.cover(reachOf(texCoords, _size));
}

void Texture::write(int x, int y, Image patch) {
    _opaque = false;
    _opaquePixels = {};
    _clearPixels = {};
    _patches.push_back({x, y, std::move(patch)});
}

bool Texture::isDecoding() const {
    return _decoding && !_decoding->isReady();
}

void Texture::beginDecoding() {
    if (!_encoded.empty() && gl::currentContext() != 0) {
        _decoding = std::make_unique<PendingPicture>(base::WorkerPool::shared(), std::exchange(_encoded, {}), _size);
    }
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

void Texture::upload() {
    if (_context != gl::currentContext()) {
        // A picture's upload, with its decoding or the wait for it. The storage of a blank texture to be drawn into,
        // and the glyphs that labels write into theirs, are not pictures but count as texture work.
        std::optional<PictureStalls::Timer> timer;
        if (_decoding || !_encoded.empty() || !_image.isEmpty()) {
            timer.emplace();
        }
        PreparedPicture pixels = takePixels();
        allocateStorage();
        _opaque = pixels.opaque && _patches.empty();
        _opaquePixels = _patches.empty() ? std::move(pixels.opaquePixels) : PixelCells();
        _clearPixels = _patches.empty() ? std::move(pixels.clearPixels) : PixelCells();
        if (!pixels.image.isEmpty()) {
            const base::Stalls::Timer texture(base::Stalls::Kind::Texture);
            glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, pixels.image.getWidth(), pixels.image.getHeight(), GL_RGBA,
                            GL_UNSIGNED_BYTE, pixels.image.data());
        }
    }
    if (_patches.empty()) {
        return;
    }
    const base::Stalls::Timer timer(base::Stalls::Kind::Texture);
    glBindTexture(GL_TEXTURE_2D, _name);
    for (const Patch& patch : _patches) {
        glTexSubImage2D(GL_TEXTURE_2D, 0, patch.x, patch.y, patch.image.getWidth(), patch.image.getHeight(), GL_RGBA,
                        GL_UNSIGNED_BYTE, patch.image.data());
    }
    _patches.clear();
}

void Texture::allocateStorage() {
    const auto width = static_cast<int>(_size.width);
    const auto height = static_cast<int>(_size.height);
    _context = gl::currentContext();
    _name = takeSpare(width, height);
    _isNearest = false;
    if (_name != 0) {
        glBindTexture(GL_TEXTURE_2D, _name);
        // Its last owner may have left it sampled at the nearest pixel.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        return;
    }
    const base::Stalls::Timer timer(base::Stalls::Kind::Texture);
    glGenTextures(1, &_name);
    glBindTexture(GL_TEXTURE_2D, _name);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
}

void Texture::bind(bool nearest) {
    glBindTexture(GL_TEXTURE_2D, getGLName());
    if (nearest != _isNearest) {
        _isNearest = nearest;
        const GLint filter = nearest ? GL_NEAREST : GL_LINEAR;
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    }
}

unsigned Texture::getGLName() {
    upload();
    return _name;
}

}  // namespace engine
