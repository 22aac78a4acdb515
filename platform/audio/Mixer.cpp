/*
 * Adds up the registered voices block by block and keeps the open streams decoded. The output's
 * threads drive it: one asks for samples through `mix`, another calls `refillStreams`. Voices and
 * listener share one mutex and the list of streams has its own, so decoding does not hold up the
 * mixing.
 */
#include "audio/Mixer.h"

#include <algorithm>
#include <functional>

#include "audio/Output.h"
#include "audio/Stream.h"
#include "audio/Voice.h"
#include "base/Files.h"
#include "base/Stalls.h"

namespace audio {

Mixer::Mixer(int streamBufferMs, std::chrono::nanoseconds refillInterval)
    : _streamBufferMs(streamBufferMs), _output(Output::open(*this, refillInterval)) {}

// Defined here, where `Output` is a complete type that its unique pointer can delete.
Mixer::~Mixer() = default;

std::unique_ptr<Voice> Mixer::openStream(const std::string& path, StreamStart start) {
    if (!base::isFile(path)) {
        return nullptr;
    }
    std::shared_ptr<Stream> stream;
    {
        // Opening reads the file's headers.
        const base::Stalls::Timer timer(base::Stalls::Kind::Stream);
        stream = std::make_shared<Stream>(path, _streamBufferMs, start);
    }
    {
        const auto lock = base::takeSharedLock(_streamsMutex);
        // The list holds weak pointers, so streams whose voices are gone are swept out whenever
        // another is opened.
        std::erase_if(_streams, std::mem_fn(&std::weak_ptr<Stream>::expired));
        _streams.push_back(stream);
    }
    return std::make_unique<Voice>(shared_from_this(), std::move(stream));
}

Listener Mixer::listener() const {
    const auto lock = base::takeSharedLock(_mutex);
    return _listener;
}

void Mixer::setListener(const Listener& listener) {
    const auto lock = base::takeSharedLock(_mutex);
    _listener = listener;
}

void Mixer::mix(std::span<float> samples) {
    std::fill(samples.begin(), samples.end(), 0.0F);
    while (!_suspended && !samples.empty()) {
        // A routed voice is mixed in `_busSamples` first, so no block may be longer than that
        // array of 1024 samples.
        const std::size_t count = std::min(samples.size(), _busSamples.size());
        mixBlock(samples.first(count));
        samples = samples.subspan(count);
    }
}

void Mixer::refillStreams() {
    std::unique_lock lock(_streamsMutex);
    // Works on a copy, so that opening a stream does not wait for the decoding.
    const auto streams = _streams;
    lock.unlock();

    // Piece by piece in turn, so that a stream that has just started does not starve the others.
    for (bool decoded = true; decoded;) {
        decoded = false;
        for (const auto& weak : streams) {
            const auto stream = weak.lock();
            // Unlike `||`, `|=` still evaluates its right side when `decoded` is true, so every
            // stream gets its turn in each pass.
            decoded |= stream && stream->decodeAhead();
        }
    }
}

void Mixer::wakeStreaming() {
    _output->wakeStreaming();
}

void Mixer::mixBlock(std::span<float> samples) {
    const std::lock_guard lock(_mutex);
    for (Voice* voice : _voices) {
        if (!voice->isAudible()) {
            continue;
        }
        if (!voice->_bus) {
            voice->addTo(samples, _listener);
            continue;
        }
        // Emptied for each routed voice, or it would carry the sound of the one before.
        _busSamples.fill(0);
        const auto routed = std::span(_busSamples).first(samples.size());
        voice->addTo(routed, _listener);
        voice->_bus->process(routed);
        std::transform(samples.begin(), samples.end(), routed.begin(), samples.begin(), std::plus<>());
    }
    for (float& sample : samples) {
        // Clamped only after the sum, since several voices together can exceed full scale.
        sample = std::clamp(sample, -1.0F, 1.0F);
    }
}

}  // namespace audio
