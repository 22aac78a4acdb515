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

OpaqueCells::OpaqueCells(const Image& image)
    : _columns((image.getWidth() + kSide - 1) / kSide),
      _rows((image.getHeight() + kSide - 1) / kSide),
      _opaque(static_cast<std::size_t>(_columns) * _rows, 1) {
    const Color* pixel = image.data();
    for (int y = 0; y < image.getHeight(); ++y) {
        std::uint8_t* row = &_opaque[static_cast<std::size_t>(y / kSide) * _columns];
        for (int x = 0; x < image.getWidth(); ++x, ++pixel) {
            row[x / kSide] &= static_cast<std::uint8_t>(pixel->a == kOpaque);
        }
    }
}

bool OpaqueCells::cover(const Rect& area) const {
    const auto first = [](float at) { return static_cast<int>(std::floor(at / kSide)); };
    const auto last = [](float at) { return static_cast<int>(std::ceil(at / kSide)) - 1; };
    const int left = first(area.minX());
    const int right = last(area.maxX());
    const int top = first(area.minY());
    const int bottom = last(area.maxY());
    if (_opaque.empty() || left < 0 || top < 0 || right >= _columns || bottom >= _rows || left > right ||
        top > bottom) {
        return false;
    }
    for (int row = top; row <= bottom; ++row) {
        const auto cells = std::span(_opaque).subspan(static_cast<std::size_t>(row) * _columns, _columns);
        if (!std::all_of(cells.begin() + left, cells.begin() + right + 1, [](std::uint8_t cell) { return cell; })) {
            return false;
        }
    }
    return true;
}

PreparedPicture PreparedPicture::prepare(Image image) {
    const bool opaque = !image.isEmpty() && bleedEdges(image);
    OpaqueCells cells(image);
    return {std::move(image), opaque, std::move(cells)};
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
        decoded.set_value(PreparedPicture::decode(std::exchange(encoded, {}), size));
    } catch (...) {
        decoded.set_exception(std::current_exception());
    }
}

PendingPicture::PendingPicture(base::WorkerPool& workers, std::string encoded, Size size)
    : _job(std::make_shared<Job>()), _result(_job->decoded.get_future()) {
    _job->encoded = std::move(encoded);
    _job->size = size;
    workers.post([job = _job] {
        if (!job->claimed.exchange(true)) {
            job->decode();
        }
    });
}

PendingPicture::~PendingPicture() {
    if (!_job->claimed.exchange(true)) {
        // The queued job holds the job until a worker pops it; the bytes need not wait for that, and no worker reads
        // them once it is claimed.
        std::string().swap(_job->encoded);
    }
}

bool PendingPicture::isReady() const {
    using namespace std::chrono_literals;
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
    if (!_job->claimed.exchange(true)) {
        return PreparedPicture::decode(std::exchange(_job->encoded, {}), _job->size);
    }
    return _result.get();
}

}  // namespace engine
