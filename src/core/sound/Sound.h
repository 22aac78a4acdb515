#pragma once

#include <glm/vec3.hpp>

#include <memory>
#include <string>

#include "audio/StreamStart.h"

namespace audio {
class DistortionBus;
class Voice;
}  // namespace audio

class SoundBank;

/// One playable sound: an entry of a bank, or a stream from an Ogg Vorbis file.
class Sound {
public:
    static constexpr int kLoopForever = -1;

    /// Empty when the bank has no such entry.
    static std::shared_ptr<Sound> createSound(const SoundBank& bank, const std::string& name);
    /// A path that begins with "/" is a real one; any other names a shipped resource. Empty when there is no such file.
    static std::shared_ptr<Sound> createMusic(const std::string& path,
                                              audio::StreamStart start = audio::StreamStart::Soon);

    Sound(std::unique_ptr<audio::Voice> voice, std::string name);
    ~Sound();

    void play();
    void stop();
    /// True also while paused.
    bool isPlaying() const;
    void setPaused(bool paused);
    bool isPaused() const;

    /// 0 plays once.
    void setLoopCount(int count);
    int getLoopCount() const;
    int getCurrentLoop() const;
    void releaseLoop();

    /// A negative position is silence before the start.
    void setPlayPositionInMs(float milliseconds);
    float getPlayPositionInMs() const;
    int getPlayPositionInFrame() const;
    float getLengthInMs() const;

    void setVolume(float volume);
    float getVolume() const;
    void setSpeed(float speed);
    float getSpeed() const;

    bool isReady() const;
    /// A stream whose file is damaged never becomes ready.
    bool isFailed() const;

    void setPosition(const glm::vec3& position);
    glm::vec3 getPosition() const;
    void set3DEnabled(bool enabled);
    bool get3DEnabled() const;

    /// The entry's name, or a stream's path.
    const std::string& getSoundName() const { return _name; }

    /// Distorts the sound; 0 leaves it clean.
    void setEffectIntensity(float intensity);

private:
    std::unique_ptr<audio::Voice> _voice;
    std::shared_ptr<audio::DistortionBus> _bus;
    std::string _name;
};
