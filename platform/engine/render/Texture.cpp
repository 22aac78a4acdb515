#include "engine/render/Texture.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <limits>
#include <optional>

#include "base/WorkerPool.h"
#include "engine/render/GLContext.h"
#include "engine/render/PictureStalls.h"

namespace engine {
namespace {

/// Small beside the time that a frame spends on uploads, which a strip may overrun.
constexpr int kStripBytes = 128 * 1024;
/// The most storage of one band, which the driver fills on fresh memory pages at about a millisecond a megabyte: a
/// frame's uploads overrun their time by at most that much, where a large picture's storage made at once would take
/// over ten milliseconds.
constexpr int kBandBytes = 1024 * 1024;
/// The rows that a band holds above and below its own. Filtering needs one; the rest let most of an atlas's pictures
/// that cross a seam be drawn from one band, in one call with their neighbours.
constexpr int kSharedRows = 48;

bool picturesDeferred = false;

/// Joined bands that quads queued in this frame may still draw from.
std::vector<Ref<Texture>>& joinedBands() {
    static std::vector<Ref<Texture>> bands;
    return bands;
}

}  // namespace

void Texture::letGoOfJoinedBands() {
    joinedBands().clear();
}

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
    // A band's rows are the picture's from its first on.
    const auto firstRow = static_cast<float>(_firstRow);
    return (_whole ? _whole->_opaqueCells : _opaqueCells).cover({left, top + firstRow, right - left, bottom - top});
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

Texture::UploadBudget Texture::UploadBudget::until(std::chrono::steady_clock::time_point deadline) {
    return {deadline, kBandBytes};
}

Texture::UploadBudget Texture::UploadBudget::unlimited() {
    return {std::chrono::steady_clock::time_point::max(), std::numeric_limits<std::size_t>::max()};
}

bool Texture::uploadWithin(UploadBudget& budget) {
    if (!_strips) {
        if (!_decoding || !_decoding->isReady() || budget.isSpent()) {
            return isPending();
        }
        const auto bytes = static_cast<std::size_t>(_size.width * _size.height) * sizeof(Color);
        if (bytes <= kBandBytes && !budget.allowsStorage(bytes)) {
            return isPending();
        }
        const PictureStalls::Timer timer;
        if (bytes > kBandBytes) {
            divideIntoBands();
        } else {
            allocateStorage();
            budget.spendStorage(bytes);
        }
        _strips = std::make_unique<Strips>(takePixels());
    }
    const PictureStalls::Timer timer;
    uploadStrips(budget);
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
        UploadBudget budget = UploadBudget::unlimited();
        uploadStrips(budget);
    }
    for (const Patch& patch : _patches) {
        glBindTexture(GL_TEXTURE_2D, _name);
        glTexSubImage2D(GL_TEXTURE_2D, 0, patch.x, patch.y, patch.image.getWidth(), patch.image.getHeight(), GL_RGBA,
                        GL_UNSIGNED_BYTE, patch.image.data());
    }
    _patches.clear();
}

void Texture::allocate() {
    retireBands();
    allocateStorage();
    _strips = std::make_unique<Strips>(takePixels());
    UploadBudget budget = UploadBudget::unlimited();
    uploadStrips(budget);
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
    PictureStalls::madeStorage(static_cast<std::size_t>(width) * height * sizeof(Color));
}

void Texture::divideIntoBands() {
    const auto width = static_cast<int>(_size.width);
    const auto height = static_cast<int>(_size.height);
    _context = gl::currentContext();
    _rowsPerBand = std::max(1, kBandBytes / (width * static_cast<int>(sizeof(Color))));
    for (int own = 0; own < height; own += _rowsPerBand) {
        const int first = std::max(0, own - kSharedRows);
        const int last = std::min(height, own + _rowsPerBand + kSharedRows);
        auto band = makeRef<Texture>(Size(static_cast<float>(width), static_cast<float>(last - first)));
        band->_whole = this;
        band->_firstRow = first;
        _bands.push_back({std::move(band), first});
    }
}

void Texture::joinBands() {
    upload();
    if (_bands.empty()) {
        return;
    }
    const PictureStalls::Timer timer;
    const auto width = static_cast<int>(_size.width);
    const auto height = static_cast<int>(_size.height);
    GLint drawingInto = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &drawingInto);
    allocateStorage();
    GLuint reading = 0;
    glGenFramebuffers(1, &reading);
    glBindFramebuffer(GL_FRAMEBUFFER, reading);
    for (std::size_t index = 0; index < _bands.size(); ++index) {
        const Band& band = _bands[index];
        const int own = static_cast<int>(index) * _rowsPerBand;
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, band.texture->_name, 0);
        glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, own, 0, own - band.firstRow, width,
                            std::min(_rowsPerBand, height - own));
    }
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(drawingInto));
    glDeleteFramebuffers(1, &reading);
    retireBands();
}

void Texture::retireBands() {
    for (Band& band : _bands) {
        joinedBands().push_back(std::move(band.texture));
    }
    _bands.clear();
}

void Texture::uploadStrips(UploadBudget& budget) {
    if (!_bands.empty()) {
        uploadBandStrips(budget);
        return;
    }
    const auto width = static_cast<int>(_size.width);
    const auto height = static_cast<int>(_size.height);
    Image& image = _strips->pixels.image;
    if (!image.isEmpty()) {
        const int rowsPerStrip = std::max(1, kStripBytes / (width * static_cast<int>(sizeof(Color))));
        glBindTexture(GL_TEXTURE_2D, _name);
        while (_strips->nextRow < height && !budget.isSpent()) {
            const int rows = std::min(rowsPerStrip, height - _strips->nextRow);
            glTexSubImage2D(GL_TEXTURE_2D, 0, 0, _strips->nextRow, width, rows, GL_RGBA, GL_UNSIGNED_BYTE,
                            image.data() + static_cast<std::ptrdiff_t>(_strips->nextRow) * width);
            _strips->nextRow += rows;
        }
        if (_strips->nextRow < height) {
            return;
        }
    }
    finishUpload();
}

void Texture::uploadBandStrips(UploadBudget& budget) {
    const auto width = static_cast<int>(_size.width);
    const Image& image = _strips->pixels.image;
    const int rowsPerStrip = std::max(1, kStripBytes / (width * static_cast<int>(sizeof(Color))));
    // Each band's storage and each strip is a step of its own, so that a frame's time runs out between them.
    while (_strips->band < _bands.size() && !budget.isSpent()) {
        const Band& band = _bands[_strips->band];
        Texture& part = *band.texture;
        const auto rows = static_cast<int>(part._size.height);
        if (part._context != gl::currentContext()) {
            const auto bytes = static_cast<std::size_t>(width * rows) * sizeof(Color);
            if (!budget.allowsStorage(bytes)) {
                return;
            }
            part.allocateStorage();
            budget.spendStorage(bytes);
            continue;
        }
        if (!image.isEmpty()) {
            const int count = std::min(rowsPerStrip, rows - _strips->nextRow);
            glBindTexture(GL_TEXTURE_2D, part._name);
            glTexSubImage2D(GL_TEXTURE_2D, 0, 0, _strips->nextRow, width, count, GL_RGBA, GL_UNSIGNED_BYTE,
                            image.data() + static_cast<std::ptrdiff_t>(band.firstRow + _strips->nextRow) * width);
            _strips->nextRow += count;
        }
        if (image.isEmpty() || _strips->nextRow == rows) {
            ++_strips->band;
            _strips->nextRow = 0;
        }
    }
    if (_strips->band == _bands.size()) {
        finishUpload();
    }
}

void Texture::finishUpload() {
    Image& image = _strips->pixels.image;
    _opaque = _strips->pixels.opaque && _patches.empty();
    _opaqueCells = _patches.empty() ? std::move(_strips->pixels.cells) : OpaqueCells();
    if (!image.isEmpty()) {
        // Giving a picture's pages back to the system takes milliseconds.
        base::freeElsewhere(std::move(image));
    }
    _strips.reset();
    for (const Band& band : _bands) {
        band.texture->_opaque = _opaque;
    }
}

void Texture::bind() {
    glBindTexture(GL_TEXTURE_2D, getGLName());
}

unsigned Texture::getGLName() {
    // Only code of a caller's own draws a picture held in bands whole.
    joinBands();
    return _name;
}

}  // namespace engine
