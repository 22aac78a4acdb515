#pragma once

#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Color.h"
#include "engine/Geometry.h"

namespace engine {

/// Pixels in memory, row 0 at the top.
class Image {
public:
    Image() = default;
    Image(int width, int height, Color fill = kTransparent);
    Image(const Image& other);
    Image& operator=(const Image& other) { return *this = Image(other); }
    Image(Image&&) noexcept = default;
    Image& operator=(Image&&) noexcept = default;
    ~Image() = default;

    /// From the bytes of a PNG or JPEG file; empty when they are neither.
    static Image decode(std::string_view bytes);
    /// The size that `decode` would give, from the header alone.
    static std::optional<Size> measure(std::string_view bytes);
    /// Reads the bound GL frame buffer.
    static Image readFrameBuffer(int width, int height);

    int getWidth() const { return _width; }
    int getHeight() const { return _height; }
    bool isEmpty() const { return !_pixels; }
    const Color* data() const { return _pixels.get(); }
    Color* data() { return _pixels.get(); }
    Color at(int x, int y) const { return _pixels[indexOf(x, y)]; }
    Color& at(int x, int y) { return _pixels[indexOf(x, y)]; }

    enum class Alpha { Keep, Drop };
    bool savePng(const std::string& path, Alpha alpha = Alpha::Keep) const;

private:
    /// From the C heap, so that a decoded picture is kept as the decoder made it.
    using Pixels = std::unique_ptr<Color[], void (*)(void*)>;

    Image(int width, int height, Pixels pixels);
    std::size_t indexOf(int x, int y) const { return static_cast<std::size_t>(y) * _width + x; }
    std::size_t pixelCount() const { return static_cast<std::size_t>(_width) * _height; }

    int _width = 0;
    int _height = 0;
    Pixels _pixels{nullptr, std::free};
};

}  // namespace engine
