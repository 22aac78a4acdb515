#pragma once

#include <array>
#include <atomic>
#include <chrono>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <vector>

#include "audio/Listener.h"
#include "audio/StreamStart.h"

namespace audio {

class Output;
class Stream;
class Voice;

constexpr int kSampleRate = 44'100;
constexpr int kChannels = 2;
/// How many frames the output asks for at a time.
constexpr int kBlockFrames = 512;
/// From a sound's position to the loudspeaker: one block waits while the one before it plays.
constexpr int kOutputDelayMs = 2 * kBlockFrames * 1000 / kSampleRate;
/// How often the streaming thread tops up the playing streams, besides once each time one starts.
constexpr std::chrono::milliseconds kStreamRefillInterval{50};

/// Sums the playing voices into the audio output. It runs for as long as it or one of its voices is held.
class Mixer : public std::enable_shared_from_this<Mixer> {
public:
    /// `streamBufferMs` is how far ahead a playing stream is decoded.
    explicit Mixer(int streamBufferMs, std::chrono::nanoseconds refillInterval = kStreamRefillInterval);
    ~Mixer();

    /// A voice for an Ogg Vorbis file: null when there is no such file, and failed when it is damaged.
    std::unique_ptr<Voice> openStream(const std::string& path, StreamStart start = StreamStart::Decoded);

    /// Silence, with every position standing still. May be called from any thread.
    void setSuspended(bool suspended) { _suspended = suspended; }

    Listener listener() const;
    void setListener(const Listener& listener);

    /// For the output: the next interleaved samples, within -1 to 1. Neither reads files nor allocates.
    void mix(std::span<float> samples);
    /// For the output: decodes until every playing stream's buffer is full.
    void refillStreams();

private:
    friend class Voice;

    void mixBlock(std::span<float> samples);
    /// Has the streaming thread refill the streams now rather than at its next round. Never waits for it.
    void wakeStreaming();

    const int _streamBufferMs;
    std::atomic<bool> _suspended = false;

    /// Guards the voices' state and the listener. It is only ever held briefly.
    mutable std::mutex _mutex;
    std::vector<Voice*> _voices;
    Listener _listener;
    std::array<float, std::size_t{kBlockFrames} * kChannels> _busSamples{};

    std::mutex _streamsMutex;
    std::vector<std::weak_ptr<Stream>> _streams;

    /// Last, because its threads use everything above.
    std::unique_ptr<Output> _output;
};

}  // namespace audio
