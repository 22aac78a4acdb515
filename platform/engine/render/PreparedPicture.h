#pragma once

#include <atomic>
#include <cstdint>
#include <future>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Image.h"

namespace base {
class WorkerPool;
}

namespace engine {

/// Which pixels of a picture pass a test of their alpha, kept by squares of 8 x 8 pixels a bit each: the opaque ones,
/// so that what lies under them need not be drawn and they need no blending, and the clear ones, where blending changes
/// nothing.
class PixelCells {
public:
    static constexpr int kSide = 8;

    PixelCells() = default;
    static PixelCells opaqueOf(const Image& image);
    static PixelCells clearOf(const Image& image);

    /// Whether every pixel that `area`, in pixels from the top left, touches passes the test.
    bool cover(const Rect& area) const;

private:
    PixelCells(const Image& image, std::uint8_t alpha);

    int _columns = 0;
    int _rows = 0;
    /// A cell's pixel at column x and row y within it is bit y * kSide + x.
    std::vector<std::uint64_t> _passing;
};

/// Pixels ready for the GPU: each transparent one has the colour of a visible neighbour, so that filtering leaves no
/// dark fringe.
struct PreparedPicture {
    Image image;
    /// Whether every pixel is opaque.
    bool opaque = false;
    PixelCells opaquePixels;
    PixelCells clearPixels;

    static PreparedPicture prepare(Image image);
    /// A damaged file is logged and gives a transparent picture of `size`.
    static PreparedPicture decode(const std::string& encoded, Size size);
};

/// A picture file that workers decode and prepare while the game's thread goes on. One that is dropped before a worker
/// has reached it is never decoded, and its file's bytes go at once.
class PendingPicture {
public:
    PendingPicture(base::WorkerPool& workers, std::string encoded, Size size);
    ~PendingPicture();
    PendingPicture(const PendingPicture&) = delete;
    PendingPicture& operator=(const PendingPicture&) = delete;

    bool isReady() const;
    /// Decodes the picture here when no worker has started on it, and tells whether it did; a worker that has started
    /// is left to finish. Then `take` no longer waits.
    bool decodeHereUnlessStarted();
    /// Until the picture is ready; for a caller that has nothing to show meanwhile.
    void wait() const { _result.wait(); }
    /// The picture, decoded here when no worker has started on it, so that the caller never waits behind the jobs
    /// queued before it; otherwise it waits for the worker that decodes it. Only once.
    PreparedPicture take();

private:
    struct Job {
        void decode();

        std::string encoded;
        Size size;
        /// Set by the first to start on the picture: a worker, `take`, or the destructor, which drops it.
        std::atomic<bool> claimed = false;
        std::promise<PreparedPicture> decoded;
    };

    std::shared_ptr<Job> _job;
    std::future<PreparedPicture> _result;
};

}  // namespace engine
