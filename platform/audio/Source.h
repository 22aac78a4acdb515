#pragma once

#include <cstdint>
#include <span>

namespace audio {

/// One stereo sample frame.
struct Frame {
    std::int16_t left = 0;
    std::int16_t right = 0;
};

/// The frames of one sound, repeated without end: index `length()` is the first frame again.
class Source {
public:
    virtual ~Source() = default;

    virtual int sampleRate() const = 0;
    virtual std::int64_t length() const = 0;
    /// Whether the data could not be read, from the start or from some point on.
    virtual bool hasFailed() const { return false; }

    /// Gets ready to deliver from `index` on. Not called while the mixer reads.
    virtual void prepare(std::int64_t /*index*/) {}
    /// Whether the mixer's streaming thread brings the frames after `prepare`, so that a start should wake it.
    virtual bool isStreamed() const { return false; }
    /// Gives up what `prepare` took. Not called while the mixer reads.
    virtual void release() {}

    /// For the audio thread: the frames that are at hand from `index` on; none when they have not arrived.
    virtual std::span<const Frame> framesFrom(std::int64_t index) const = 0;
    /// For the audio thread: the frames before `index` will not be asked for again.
    virtual void consumeUpTo(std::int64_t /*index*/) {}
};

}  // namespace audio
