#pragma once

#include <functional>
#include <vector>

#include "engine/render/Image.h"

namespace bench {

/// The yardstick of drawing on this machine: three blended full-screen layers and 2,000 small quads at 1136 x 640,
/// made with bare GL calls. Making one opens the offscreen window, unless there is one.
class ReferenceFrame {
public:
    static constexpr int kLayerCount = 3;
    static constexpr int kQuadCount = 2000;
    static constexpr int kQuadSide = 16;

    static engine::Image layerPicture(int layer);
    static engine::Image quadPicture();
    /// Its bottom left corner.
    static engine::Vec2 quadPosition(int quad);

    ReferenceFrame();
    ReferenceFrame(const ReferenceFrame&) = delete;
    ReferenceFrame& operator=(const ReferenceFrame&) = delete;
    ~ReferenceFrame();

    void draw() const;

    struct Comparison {
        double referenceSeconds = 0;
        double frameSeconds = 0;

        double ratio() const { return frameSeconds / referenceSeconds; }
    };
    /// The calling thread's own time (`onPurposeMs`) of one call of `frame`, with the drawing it causes and finishes,
    /// beside that of the reference frame. The two are measured in short turns, so that a busy machine slows both
    /// alike, and the median turn counts.
    Comparison compare(const std::function<void()>& frame) const;
    /// The calling thread's own time of the reference frame alone, drawn and finished, the median of as many turns:
    /// measured as the maxima of frames and stalls held against it are.
    double medianSeconds() const;

private:
    unsigned _program = 0;
    unsigned _vertexBuffer = 0;
    /// The layers, then the quads' picture.
    std::vector<unsigned> _textures;
};

}  // namespace bench
