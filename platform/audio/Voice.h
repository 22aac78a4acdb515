#pragma once

#include <memory>
#include <mutex>

#include "audio/DistortionBus.h"
#include "audio/Listener.h"
#include "audio/Source.h"

namespace audio {

class Mixer;

/// One playable sound. Its operations are for the game's thread.
class Voice {
public:
    static constexpr int kLoopForever = -1;

    Voice(std::shared_ptr<Mixer> mixer, std::shared_ptr<Source> source);
    ~Voice();
    Voice(const Voice&) = delete;
    Voice& operator=(const Voice&) = delete;

    bool isReady() const { return !_source->hasFailed(); }
    bool hasFailed() const { return _source->hasFailed(); }
    double lengthMs() const;

    /// Starts from the beginning, or from the position that was set while the sound was not playing.
    void play();
    void stop();
    /// True also while paused; false once the sound has run out.
    bool isPlaying() const;
    /// Outlasts `play` and `stop`, so a sound can be started silently.
    void setPaused(bool paused);
    bool isPaused() const;

    /// How often the sound repeats after its first round.
    void setLoopCount(int count);
    int loopCount() const;
    int currentLoop() const;
    /// Makes the current round the last.
    void releaseLoop();

    /// A negative position is silence before the start.
    void setPositionMs(double milliseconds);
    double positionMs() const;
    std::int64_t positionFrames() const;

    void setVolume(float volume);
    float volume() const;
    /// Changes the pitch too.
    void setSpeed(float speed);
    float speed() const;

    void setLocation(const glm::vec3& location);
    glm::vec3 location() const;
    void setPositional(bool positional);
    bool isPositional() const;

    /// Null routes the sound straight to the output.
    void setBus(std::shared_ptr<const DistortionBus> bus);

private:
    friend class Mixer;

    /// For the mixer, under its lock.
    bool isAudible() const { return _playing && !_paused && !_seeking; }
    void addTo(std::span<float> samples, const Listener& listener);

    std::unique_lock<std::mutex> lock() const;
    void startAt(double cursor);
    std::int64_t round() const;
    std::int64_t endIndex() const;

    const std::shared_ptr<Mixer> _mixer;
    const std::shared_ptr<Source> _source;
    std::shared_ptr<const DistortionBus> _bus;
    /// In source frames, counted on through the loops.
    double _cursor = 0;
    int _loopCount = 0;
    bool _loopReleased = false;
    float _volume = 1;
    float _speed = 1;
    glm::vec3 _location{0, 0, 0};
    bool _positional = false;
    bool _playing = false;
    bool _paused = false;
    bool _seeking = false;
};

}  // namespace audio
