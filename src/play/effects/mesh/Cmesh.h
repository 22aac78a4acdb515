#pragma once

#include <array>
#include <vector>

#include "engine/Color.h"
#include "engine/Geometry.h"

/// A position or a texture coordinate.
using Cv2 = engine::Vec2;

/// A vertex colour, each channel in 0..1.
struct Cv4 {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    static Cv4 from(engine::Color color) {
        const auto share = [](int channel) { return static_cast<float>(channel) / engine::kOpaque; };
        return {share(color.r), share(color.g), share(color.b), share(color.a)};
    }
};

using CIDTriangle = std::array<std::uint16_t, 3>;

/// Indexed triangles. The first three lists run in parallel.
struct Cmesh {
    static constexpr std::size_t kMaxVertices = 65536;

    std::vector<Cv2> positions;
    std::vector<Cv2> texCoords;
    std::vector<Cv4> colors;
    std::vector<CIDTriangle> triangles;

    /// Keeps the lists' memory.
    void clear() {
        positions.clear();
        texCoords.clear();
        colors.clear();
        triangles.clear();
    }

    void addVertex(Cv2 position, Cv2 texCoord, Cv4 color) {
        positions.push_back(position);
        texCoords.push_back(texCoord);
        colors.push_back(color);
    }

    /// One that reaches beyond the 16-bit indices is left out.
    void addTriangle(std::size_t a, std::size_t b, std::size_t c) {
        if (a < kMaxVertices && b < kMaxVertices && c < kMaxVertices) {
            triangles.push_back(
                {static_cast<std::uint16_t>(a), static_cast<std::uint16_t>(b), static_cast<std::uint16_t>(c)});
        }
    }
};
