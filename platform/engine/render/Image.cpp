/*
 * Holds pictures as four-byte pixels in one block, and turns them from and into encoded files. The
 * size in a file's header is checked before any pixel is decoded, and the decoder's block is
 * adopted without a copy. Each block therefore carries the function that frees it, as decoded and
 * allocated ones may differ in that.
 */
#include "engine/render/Image.h"

#include <GLES2/gl2.h>
#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

#include <algorithm>
#include <climits>
#include <cstddef>
#include <cstring>
#include <memory>
#include <new>
#include <span>

#include "base/Files.h"

namespace engine {
namespace {

constexpr int kChannels = 4;
/// Pictures are downloaded; a header must not be able to ask for any amount of memory.
constexpr int kMaxSidePixels = 8192;
// The decoder's bytes are used as colours in place, so any other size would misread them.
static_assert(sizeof(Color) == kChannels);

const stbi_uc* bytesOf(std::string_view text) {
    return reinterpret_cast<const stbi_uc*>(text.data());
}

}  // namespace

Image::Image(int width, int height, Color fill) : _width(width), _height(height) {
    // A picture without pixels holds no block, which is what marks it as empty.
    if (pixelCount() == 0) {
        return;
    }
    _pixels = Pixels(static_cast<Color*>(std::malloc(pixelCount() * sizeof(Color))), std::free);
    if (!_pixels) {
        throw std::bad_alloc();
    }
    std::fill_n(_pixels.get(), pixelCount(), fill);
}

Image::Image(const Image& other) : Image(other._width, other._height) {
    if (!isEmpty()) {
        std::memcpy(static_cast<void*>(data()), other.data(), pixelCount() * sizeof(Color));
    }
}

Image::Image(int width, int height, Pixels pixels) : _width(width), _height(height), _pixels(std::move(pixels)) {}

std::optional<Size> Image::measure(std::string_view bytes) {
    int width = 0;
    int height = 0;
    // The decoder takes the length as an int, so longer input is refused before the cast can cut
    // it short.
    if (bytes.size() > INT_MAX ||
        !stbi_info_from_memory(bytesOf(bytes), static_cast<int>(bytes.size()), &width, &height, nullptr) ||
        std::min(width, height) < 1 || std::max(width, height) > kMaxSidePixels) {
        return std::nullopt;
    }
    return Size(width, height);
}

Image Image::decode(std::string_view bytes) {
    // Has to come first: it turns down sides beyond the limit before the decoder allocates memory
    // for them.
    if (!measure(bytes)) {
        return {};
    }
    int width = 0;
    int height = 0;
    // Four channels of a byte each are one Color.
    Pixels decoded(reinterpret_cast<Color*>(stbi_load_from_memory(bytesOf(bytes), static_cast<int>(bytes.size()),
                                                                  &width, &height, nullptr, kChannels)),
                   stbi_image_free);
    if (!decoded) {
        return {};
    }
    return {width, height, std::move(decoded)};
}

Image Image::readFrameBuffer(int width, int height) {
    Image image(width, height);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, image.data());
    // GL gives the bottom row first, while row 0 here is the top one. Rows are swapped in pairs
    // from outside inwards: of five, 0 with 4 and 1 with 3, and the middle one stays.
    for (int row = 0; row < height / 2; ++row) {
        std::swap_ranges(&image.at(0, row), &image.at(0, row) + width, &image.at(0, height - 1 - row));
    }
    return image;
}

bool Image::savePng(const std::string& path, Alpha alpha) const {
    const int channels = alpha == Alpha::Keep ? kChannels : kChannels - 1;
    std::string packed;
    packed.reserve(pixelCount() * channels);
    // A picture that was moved from keeps its width and height but has no pixels, so the count
    // alone will not do.
    for (const Color& pixel : std::span(data(), isEmpty() ? 0 : pixelCount())) {
        packed.append(reinterpret_cast<const char*>(&pixel), channels);
    }
    std::string encoded;
    const auto append = [](void* target, void* bytes, int size) {
        static_cast<std::string*>(target)->append(static_cast<const char*>(bytes), static_cast<std::size_t>(size));
    };
    // The file is written only once the whole picture is encoded, so a failed encoding leaves what
    // is at the path untouched. The final 0 tells the encoder that the rows follow each other
    // without padding.
    return !isEmpty() && stbi_write_png_to_func(append, &encoded, _width, _height, channels, packed.data(), 0) != 0 &&
           base::writeFileSafely(path, encoded);
}

}  // namespace engine
