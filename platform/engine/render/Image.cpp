#include "engine/render/Image.h"

#include <GLES2/gl2.h>
#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

#include <algorithm>
#include <climits>
#include <cstring>
#include <memory>

#include "base/Files.h"

namespace engine {
namespace {

constexpr int kChannels = 4;
/// Pictures are downloaded; a header must not be able to ask for any amount of memory.
constexpr int kMaxSidePixels = 8192;
static_assert(sizeof(Color) == kChannels);

const stbi_uc* bytesOf(std::string_view text) {
    return reinterpret_cast<const stbi_uc*>(text.data());
}

}  // namespace

Image::Image(int width, int height, Color fill)
    : _width(width), _height(height), _pixels(static_cast<std::size_t>(width) * height, fill) {}

std::optional<Size> Image::measure(std::string_view bytes) {
    int width = 0;
    int height = 0;
    if (bytes.size() > INT_MAX ||
        !stbi_info_from_memory(bytesOf(bytes), static_cast<int>(bytes.size()), &width, &height, nullptr) ||
        std::min(width, height) < 1 || std::max(width, height) > kMaxSidePixels) {
        return std::nullopt;
    }
    return Size(width, height);
}

Image Image::decode(std::string_view bytes) {
    if (!measure(bytes)) {
        return {};
    }
    int width = 0;
    int height = 0;
    const std::unique_ptr<stbi_uc, void (*)(void*)> decoded(
        stbi_load_from_memory(bytesOf(bytes), static_cast<int>(bytes.size()), &width, &height, nullptr, kChannels),
        stbi_image_free);
    if (!decoded) {
        return {};
    }
    Image image(width, height);
    std::memcpy(static_cast<void*>(image.data()), decoded.get(), image._pixels.size() * kChannels);
    return image;
}

Image Image::readFrameBuffer(int width, int height) {
    Image image(width, height);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, image.data());
    for (int row = 0; row < height / 2; ++row) {
        std::swap_ranges(&image.at(0, row), &image.at(0, row) + width, &image.at(0, height - 1 - row));
    }
    return image;
}

bool Image::savePng(const std::string& path, Alpha alpha) const {
    const int channels = alpha == Alpha::Keep ? kChannels : kChannels - 1;
    std::string packed;
    packed.reserve(_pixels.size() * channels);
    for (const Color& pixel : _pixels) {
        packed.append(reinterpret_cast<const char*>(&pixel), channels);
    }
    std::string encoded;
    const auto append = [](void* target, void* bytes, int size) {
        static_cast<std::string*>(target)->append(static_cast<const char*>(bytes), static_cast<std::size_t>(size));
    };
    return !isEmpty() && stbi_write_png_to_func(append, &encoded, _width, _height, channels, packed.data(), 0) != 0 &&
           base::writeFileSafely(path, encoded);
}

}  // namespace engine
