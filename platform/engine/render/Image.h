#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Color.h"
#include "engine/Geometry.h"

namespace engine {

/// Pixels in memory, row 0 at the top.
class Image {
public:
    Image() = default;
    Image(int width, int height, Color fill = kTransparent);

    /// From the bytes of a PNG or JPEG file; empty when they are neither.
    static Image decode(std::string_view bytes);
    /// The size that `decode` would give, from the header alone.
    static std::optional<Size> measure(std::string_view bytes);
    /// Reads the bound GL frame buffer.
    static Image readFrameBuffer(int width, int height);

    int getWidth() const { return _width; }
    int getHeight() const { return _height; }
    bool isEmpty() const { return _pixels.empty(); }
    const Color* data() const { return _pixels.data(); }
    Color* data() { return _pixels.data(); }
    Color at(int x, int y) const { return _pixels[indexOf(x, y)]; }
    Color& at(int x, int y) { return _pixels[indexOf(x, y)]; }

    enum class Alpha { Keep, Drop };
    bool savePng(const std::string& path, Alpha alpha = Alpha::Keep) const;

private:
    std::size_t indexOf(int x, int y) const { return static_cast<std::size_t>(y) * _width + x; }

    int _width = 0;
    int _height = 0;
    std::vector<Color> _pixels;
};

}  // namespace engine
