/*
 * Owns the mixer and the loaded banks and starts sounds on them. Sounds reach the mixer through
 * the static getMixer, so they need no pointer to this object. loadBankFile stores each bank under
 * the name inside it, by which loadSound finds it later. playSoundFast holds the sounds that
 * nobody else keeps, and update lets go of those that have ended.
 */
#include "core/sound/SoundSystem.h"

#include "audio/Mixer.h"
#include "base/Log.h"
#include "core/sound/Sound.h"
#include "core/sound/SoundBank.h"

namespace {

constexpr int kStreamBufferMs = 5000;

// Weak, so that it does not keep the mixer alive by itself.
std::weak_ptr<audio::Mixer> runningMixer;

}  // namespace

std::shared_ptr<SoundSystem> SoundSystem::create(JNIEnv* /*environment*/, jobject /*activity*/) {
    base::log("rgame SP_SoundSystem SoundSystem::create");
    return std::make_shared<SoundSystem>();
}

std::shared_ptr<audio::Mixer> SoundSystem::getMixer() {
    return runningMixer.lock();
}

SoundSystem::SoundSystem() {
    base::log("rgame SoundSystem::init for android");
    _mixer = std::make_shared<audio::Mixer>(kStreamBufferMs);
    // A further SoundSystem would take this pointer over, and new sounds would go to its mixer.
    runningMixer = _mixer;
}

void SoundSystem::update(int /*milliseconds*/) {
    // Without regular calls the set would grow by one sound for each effect played.
    std::erase_if(_unattendedSounds, [](const auto& sound) { return !sound->isPlaying(); });
}

bool SoundSystem::onActivate() {
    _mixer->setSuspended(false);
    return true;
}

bool SoundSystem::onUnActivate() {
    _mixer->setSuspended(true);
    return true;
}

bool SoundSystem::loadBankFile(const std::string& path) {
    const auto bank = SoundBank::create(path);
    if (bank) {
        // A bank with a name already present replaces the earlier one.
        _banks[bank->getBankName()] = bank;
    }
    return bank != nullptr;
}

std::shared_ptr<Sound> SoundSystem::loadSound(const std::string& bankName, const std::string& soundName) const {
    const auto bank = _banks.find(bankName);
    return bank != _banks.end() ? Sound::createSound(*bank->second, soundName) : nullptr;
}

std::shared_ptr<Sound> SoundSystem::loadMusic(const std::string& path, audio::StreamStart start) const {
    return Sound::createMusic(path, start);
}

bool SoundSystem::playSoundFast(const std::string& bankName, const std::string& soundName, float volume,
                                float startMs) {
    auto sound = loadSound(bankName, soundName);
    if (!sound) {
        return false;
    }
    // Everything is set before play, so the sound starts with the right volume and place. A
    // startMs of -200 gives 200 ms of silence first.
    sound->setVolume(volume);
    sound->setLoopCount(0);
    sound->setPlayPositionInMs(startMs);
    sound->play();
    // Without this the last pointer would end with the function, and the sound with it.
    _unattendedSounds.insert(std::move(sound));
    return true;
}

void SoundSystem::setListenerPosition(const glm::vec3& eye, const glm::vec3& lookAt, const glm::vec3& up) {
    // The listener is read, changed and written back so that the distances and far volume set by
    // setAttenuation survive; that method keeps the position in the same way.
    audio::Listener listener = _mixer->listener();
    listener.eye = eye;
    listener.lookAt = lookAt;
    listener.up = up;
    _mixer->setListener(listener);
}

void SoundSystem::setAttenuation(float nearDistance, float farDistance, float farVolume) {
    audio::Listener listener = _mixer->listener();
    listener.nearDistance = nearDistance;
    listener.farDistance = farDistance;
    listener.farVolume = farVolume;
    _mixer->setListener(listener);
}
