/*
 * Decodes a file into a ring that the audio thread reads without a lock. `_decoded` and
 * `_consumed` count frames through all rounds of the loop; their difference is what the ring
 * holds. Decoding moves the first and the mixer the second, while `prepare` sets both.
 */
#include "audio/Stream.h"

#include <algorithm>
#include <utility>

#include "base/Stalls.h"

namespace audio {
namespace {

constexpr std::int64_t kPieceFrames = 4096;
constexpr std::int64_t kHeadStartFrames = 4 * kPieceFrames;

}  // namespace

// At 44,100 frames a second, a buffer of 500 ms would be 22,050 frames, so the minimum of 32,768
// applies.
Stream::Stream(const std::string& path, int bufferMs, StreamStart start)
    : _file(path),
      _start(start),
      _capacity(std::max(std::int64_t{bufferMs} * _file.sampleRate() / 1000, 2 * kHeadStartFrames)),
      _failed(_file.length() == 0) {}

void Stream::prepare(std::int64_t index) {
    const base::Stalls::Timer timer(base::Stalls::Kind::Stream);
    const std::lock_guard lock(_decoding);
    _consumed = _decoded = index;
    _failed = length() == 0;
    _sought = false;
    _ring.resize(_capacity);
    while (_start == StreamStart::Decoded && _decoded - index < kHeadStartFrames && decodePiece()) {
    }
}

void Stream::release() {
    const auto lock = base::takeSharedLock(_decoding);
    // Assigning a new vector gives the memory back. With an empty ring `decodePiece` finds no room
    // and does nothing.
    _ring = std::vector<Frame>();
}

std::span<const Frame> Stream::framesFrom(std::int64_t index) const {
    const std::int64_t available = _decoded - index;
    if (available <= 0) {
        return {};
    }
    // Only up to the ring's end; the reader asks again for what follows the wrap.
    const auto upToWrap = std::span(_ring).subspan(index % _capacity);
    return upToWrap.first(std::min<std::size_t>(upToWrap.size(), available));
}

bool Stream::decodeAhead() {
    const std::lock_guard lock(_decoding);
    return decodePiece();
}

bool Stream::decodePiece() {
    if (_failed || std::ssize(_ring) - (_decoded - _consumed) < kPieceFrames) {
        return false;
    }
    if (!std::exchange(_sought, true) && !_file.seek(_decoded % length())) {
        _failed = true;
        return false;
    }
    const auto upToWrap = std::span(_ring).subspan(_decoded % _capacity);
    const std::int64_t upToEnd = length() - _decoded % length();
    // With 10,000 frames in the file and 8192 decoded, the piece is cut to 1808.
    const std::int64_t wanted = std::min({kPieceFrames, upToEnd, std::int64_t{std::ssize(upToWrap)}});
    const auto count = static_cast<std::int64_t>(_file.read(upToWrap.first(wanted)));
    // Raised after the frames are written, so that the audio thread sees only finished ones.
    _decoded += count;
    // Decoding always runs on into the next round, so that a loop has no seam.
    _failed = count == 0 || (count == upToEnd && !_file.seek(0));
    return !_failed;
}

}  // namespace audio
