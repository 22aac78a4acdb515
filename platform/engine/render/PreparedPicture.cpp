/*
 * Decodes picture files on workers or on the caller's thread, and prepares the pixels for
 * filtering and for quick tests of opaque and clear areas. A pending picture shares its job with
 * the queue, and one atomic flag decides who handles it: whoever sets it first decodes or drops
 * the bytes, and the others leave them alone. A worker's result, or its exception, reaches the
 * caller through a future.
 */
#include "engine/render/PreparedPicture.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <span>
#include <utility>

#include "base/Log.h"
#include "base/WorkerPool.h"

namespace engine {
namespace {

/// Tells whether the picture is opaque throughout.
bool bleedEdges(Image& image) {
    const int width = image.getWidth();
    const int height = image.getHeight();
    bool opaque = true;
    Color* pixel = image.data();
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x, ++pixel) {
            opaque = opaque && pixel->a == kOpaque;
            if (pixel->a != 0) {
                continue;
            }
            // Filtering mixes in the colour even of clear pixels. Only visible neighbours give
            // theirs, and the filled pixel keeps alpha 0, so the colour spreads by one pixel and
            // not on through the rest of the row. Each bounds check comes before its neighbour is
            // read.
            const Color* donor = x > 0 && pixel[-1].a               ? pixel - 1
                                 : x + 1 < width && pixel[1].a      ? pixel + 1
                                 : y > 0 && pixel[-width].a         ? pixel - width
                                 : y + 1 < height && pixel[width].a ? pixel + width
                                                                    : nullptr;
            if (donor) {
                *pixel = donor->withAlpha(0);
            }
        }
    }
    return opaque;
}

}  // namespace

PixelCells::PixelCells(const Image& image, std::uint8_t alpha)
    : _columns((image.getWidth() + kSide - 1) / kSide),
      _rows((image.getHeight() + kSide - 1) / kSide),
      _passing(static_cast<std::size_t>(_columns) * _rows, 0) {
    // Partial cells at the right and bottom are rounded up to whole ones: 20 pixels need 3
    // columns. Their bits beyond the picture stay 0, so they never pass. The pixel at x 10 and y 3
    // is bit 3 * 8 + 2 = 26 of the cell in column 1.
    const Color* pixel = image.data();
    for (int y = 0; y < image.getHeight(); ++y) {
        std::uint64_t* row = &_passing[static_cast<std::size_t>(y / kSide) * _columns];
        const int bitRow = y % kSide * kSide;
        for (int x = 0; x < image.getWidth(); ++x, ++pixel) {
            row[x / kSide] |= static_cast<std::uint64_t>(pixel->a == alpha) << (bitRow + x % kSide);
        }
    }
}

PixelCells PixelCells::opaqueOf(const Image& image) {
    return {image, kOpaque};
}

PixelCells PixelCells::clearOf(const Image& image) {
    return {image, 0};
}

bool PixelCells::cover(const Rect& area) const {
    // Rounded outwards, so that a pixel the area merely touches is tested too. An empty area, or
    // one that reaches beyond the cells, is not covered.
    const int left = static_cast<int>(std::floor(area.minX()));
    const int right = static_cast<int>(std::ceil(area.maxX()));
    const int top = static_cast<int>(std::floor(area.minY()));
    const int bottom = static_cast<int>(std::ceil(area.maxY()));
    if (_passing.empty() || left < 0 || top < 0 || right > _columns * kSide || bottom > _rows * kSide ||
        left >= right || top >= bottom) {
        return false;
    }
    // The bits of the pixels from `from` to before `to` of one side of a cell that starts at `start`.
    const auto span = [](int from, int to, int start) {
        const int first = std::max(from - start, 0);
        const int end = std::min(to - start, kSide);
        // For pixels 3 to before 13, the cell at 0 gives bits 3 to 7 and the cell at 8 gives bits
        // 0 to 4.
        return ((1U << end) - 1) & ~((1U << first) - 1);
    };
    for (int row = top / kSide; row * kSide < bottom; ++row) {
        // A byte of 1 in each row of the cell that is needed: times the bits of the columns, it gives their pixels.
        std::uint64_t rowBytes = 0;
        const std::uint32_t rows = span(top, bottom, row * kSide);
        for (int y = 0; y < kSide; ++y) {
            rowBytes |= static_cast<std::uint64_t>(rows >> y & 1U) << (y * kSide);
        }
        for (int column = left / kSide; column * kSide < right; ++column) {
            // The column bits fit in a byte, so the product carries nothing from one row into the
            // next: 0x1F times 0x0101 is 0x1F1F.
            const std::uint64_t needed = span(left, right, column * kSide) * rowBytes;
            if ((_passing[static_cast<std::size_t>(row) * _columns + column] & needed) != needed) {
                return false;
            }
        }
    }
    return true;
}

PreparedPicture PreparedPicture::prepare(Image image) {
    // An empty picture is not called opaque, though no pixel of it speaks against that. Both sets
    // of cells must be built before the image is moved out below.
    const bool opaque = !image.isEmpty() && bleedEdges(image);
    PixelCells opaquePixels = PixelCells::opaqueOf(image);
    PixelCells clearPixels = PixelCells::clearOf(image);
    return {std::move(image), opaque, std::move(opaquePixels), std::move(clearPixels)};
}

PreparedPicture PreparedPicture::decode(const std::string& encoded, Size size) {
    // A picture's pixels have pages of their own, so the thread that frees them once uploaded gives them back.
    Image image = Image::decode(encoded);
    const auto width = static_cast<int>(size.width);
    const auto height = static_cast<int>(size.height);
    if (image.isEmpty()) {
        base::log("a picture of %d x %d pixels is damaged", width, height);
        image = Image(width, height);
    }
    return prepare(std::move(image));
}

void PendingPicture::Job::decode() {
    try {
        // Taking the bytes out of the job frees them once the picture is decoded, even if the job
        // itself lives on.
        decoded.set_value(PreparedPicture::decode(std::exchange(encoded, {}), size));
    } catch (...) {
        // The promise must be kept in either case, or a caller would wait for a result that never
        // comes; the exception is thrown again where the result is taken.
        decoded.set_exception(std::current_exception());
    }
}

PendingPicture::PendingPicture(base::WorkerPool& workers, std::string encoded, Size size)
    : _job(std::make_shared<Job>()), _result(_job->decoded.get_future()) {
    // The job is filled in before it is posted, as a worker may start on it at once.
    _job->encoded = std::move(encoded);
    _job->size = size;
    workers.post([job = _job] {
        if (!job->claimed.exchange(true)) {
            job->decode();
        }
    });
}

PendingPicture::~PendingPicture() {
    // When a worker has already started, it is neither stopped nor waited for; its own hold on the
    // job keeps the bytes alive.
    if (!_job->claimed.exchange(true)) {
        // The queued job holds the job until a worker pops it; the bytes need not wait for that, and no worker reads
        // them once it is claimed.
        std::string().swap(_job->encoded);
    }
}

bool PendingPicture::isReady() const {
    using namespace std::chrono_literals;
    // A wait of no length only asks for the state. It needs a future that `take` has not yet
    // emptied.
    return _result.wait_for(0s) == std::future_status::ready;
}

bool PendingPicture::decodeHereUnlessStarted() {
    if (_job->claimed.exchange(true)) {
        return false;
    }
    _job->decode();
    return true;
}

PreparedPicture PendingPicture::take() {
    // Claimed here, the picture is returned directly and the promise is never set, so a second
    // call would find no result to wait for.
    if (!_job->claimed.exchange(true)) {
        return PreparedPicture::decode(std::exchange(_job->encoded, {}), _job->size);
    }
    return _result.get();
}

}  // namespace engine
