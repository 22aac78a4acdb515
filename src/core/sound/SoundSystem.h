#pragma once

#include <glm/vec3.hpp>
#include <jni.h>

#include <memory>
#include <set>
#include <string>
#include <unordered_map>

#include "audio/StreamStart.h"

namespace audio {
class Mixer;
}

class Sound;
class SoundBank;

/// Runs the mixer, and keeps the loaded banks and the sounds that nobody else holds until they have finished.
class SoundSystem {
public:
    /// The mixer needs nothing of the Java side, so the desktop program may pass nulls.
    static std::shared_ptr<SoundSystem> create(JNIEnv* environment, jobject activity);

    /// The mixer that new sounds play through; empty while no sound system runs.
    static std::shared_ptr<audio::Mixer> getMixer();

    SoundSystem();

    void update(int milliseconds);

    /// Resume and suspend the output. These two may be called from the activity's thread.
    bool onActivate();
    bool onUnActivate();

    /// Replaces a loaded bank of the same name. Its sounds play on.
    bool loadBankFile(const std::string& path);
    /// Empty when the bank is not loaded or has no such entry.
    std::shared_ptr<Sound> loadSound(const std::string& bankName, const std::string& soundName) const;
    /// A stream. Music behind the menus starts a moment late at no cost to the game's thread; the play's song, which
    /// its clock follows from the first frame, is `Decoded`.
    std::shared_ptr<Sound> loadMusic(const std::string& path,
                                     audio::StreamStart start = audio::StreamStart::Soon) const;

    /// Plays an entry once and forgets it afterwards. False when the entry did not load.
    bool playSoundFast(const std::string& bankName, const std::string& soundName, float volume, float startMs = 0);

    void setListenerPosition(const glm::vec3& eye, const glm::vec3& lookAt, const glm::vec3& up);
    void setAttenuation(float nearDistance, float farDistance, float farVolume);

private:
    std::shared_ptr<audio::Mixer> _mixer;
    std::unordered_map<std::string, std::shared_ptr<SoundBank>> _banks;
    std::set<std::shared_ptr<Sound>> _unattendedSounds;
};
