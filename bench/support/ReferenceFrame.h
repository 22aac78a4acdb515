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
    /// One turn of `medianSeconds`: the calling thread's own time of the reference frame, drawn and finished once.
    double turnSeconds() const;

private:
    unsigned _program = 0;
    unsigned _vertexBuffer = 0;
    /// The layers, then the quads' picture.
    std::vector<unsigned> _textures;
};

/// The frames of a long walk, each held against the reference frame as this machine drew it at about the same time.
/// The reference is drawn in a turn after every frame, and each frame is divided by the mean of the turns on either
/// side of it: on a shared host the same drawing can take a third longer for a few frames or a quarter longer for a
/// second or more, and a reference drawn once, before the walk, or far from the frame, would let that decide a maximum.
class FramesBeside {
public:
    explicit FramesBeside(const ReferenceFrame& reference) : _reference(reference) {}

    /// After each frame of the walk, drawn and finished. A frame that counts gives what it took and its longest stall,
    /// in the game thread's own time.
    void add(bool counts, double frameSeconds, double stallSeconds);
    /// The most that a frame that counts took, and the longest of their stalls, each in reference frames.
    double slowestRatio() const;
    double longestStallRatio() const;
    /// Of every turn.
    double medianReferenceSeconds() const;

private:
    struct Frame {
        std::size_t at = 0;
        double seconds = 0;
        double stallSeconds = 0;
    };
    double referenceNear(std::size_t at) const;

    const ReferenceFrame& _reference;
    std::size_t _frames = 0;
    std::vector<Frame> _counted;
    std::vector<double> _turnSeconds;
};

}  // namespace bench
