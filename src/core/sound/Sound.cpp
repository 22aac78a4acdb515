/*
 * Wraps one mixer voice as a sound of the game. The two factories get the voice from a bank entry
 * or from an opened stream, and give an empty pointer when there is no mixer or nothing to play.
 * Most other methods pass straight to the voice without testing it, so the constructor needs one
 * that is not null. The distortion effect alone keeps something more here, a bus made on first
 * use.
 */
#include "core/sound/Sound.h"

#include "audio/Mixer.h"
#include "audio/Voice.h"
#include "base/Log.h"
#include "core/sound/SoundBank.h"
#include "core/sound/SoundSystem.h"
#include "engine/files/FileUtils.h"

std::shared_ptr<Sound> Sound::createSound(const SoundBank& bank, const std::string& name) {
    auto mixer = SoundSystem::getMixer();
    auto source = bank.findEntry(name);
    // getMixer gives null while no mixer exists, so a sound asked for then is empty, just like one
    // with an unknown name.
    if (!mixer || !source) {
        return nullptr;
    }
    return std::make_shared<Sound>(std::make_unique<audio::Voice>(std::move(mixer), std::move(source)), name);
}

std::shared_ptr<Sound> Sound::createMusic(const std::string& path, audio::StreamStart start) {
    base::log("rgame MusicPath = %s", path.c_str());
    const auto mixer = SoundSystem::getMixer();
    auto voice = mixer ? mixer->openStream(engine::FileUtils::getInstance().fullPath(path), start) : nullptr;
    return voice ? std::make_shared<Sound>(std::move(voice), path) : nullptr;
}

Sound::Sound(std::unique_ptr<audio::Voice> voice, std::string name)
    : _voice(std::move(voice)), _name(std::move(name)) {}

// Defined here because the header only declares audio::Voice, and a unique_ptr cannot delete an
// incomplete type.
Sound::~Sound() = default;

void Sound::play() {
    _voice->play();
}

void Sound::stop() {
    _voice->stop();
}

bool Sound::isPlaying() const {
    return _voice->isPlaying();
}

void Sound::setPaused(bool paused) {
    _voice->setPaused(paused);
}

bool Sound::isPaused() const {
    return _voice->isPaused();
}

void Sound::setLoopCount(int count) {
    _voice->setLoopCount(count);
}

int Sound::getLoopCount() const {
    return _voice->loopCount();
}

int Sound::getCurrentLoop() const {
    return _voice->currentLoop();
}

void Sound::releaseLoop() {
    _voice->releaseLoop();
}

void Sound::setPlayPositionInMs(float milliseconds) {
    _voice->setPositionMs(milliseconds);
}

float Sound::getPlayPositionInMs() const {
    // A float holds whole milliseconds exactly up to 16,777,216, about 4.6 hours.
    return static_cast<float>(_voice->positionMs());
}

int Sound::getPlayPositionInFrame() const {
    return static_cast<int>(_voice->positionFrames());
}

float Sound::getLengthInMs() const {
    return static_cast<float>(_voice->lengthMs());
}

void Sound::setVolume(float volume) {
    _voice->setVolume(volume);
}

float Sound::getVolume() const {
    return _voice->volume();
}

void Sound::setSpeed(float speed) {
    _voice->setSpeed(speed);
}

float Sound::getSpeed() const {
    return _voice->speed();
}

bool Sound::isReady() const {
    return _voice->isReady();
}

// Code that waits for isReady has to test this as well, or it would wait without end for a damaged
// stream.
bool Sound::isFailed() const {
    return _voice->hasFailed();
}

void Sound::setPosition(const glm::vec3& position) {
    _voice->setLocation(position);
}

glm::vec3 Sound::getPosition() const {
    return _voice->location();
}

void Sound::set3DEnabled(bool enabled) {
    _voice->setPositional(enabled);
}

bool Sound::get3DEnabled() const {
    return _voice->isPositional();
}

void Sound::setEffectIntensity(float intensity) {
    // 0 takes the voice off the bus but keeps the bus, which the next non-zero intensity uses
    // again.
    if (intensity == 0) {
        _voice->setBus(nullptr);
        return;
    }
    // The bus belongs to this sound alone, so its drive changes no other sound.
    if (!_bus) {
        _bus = std::make_shared<audio::DistortionBus>();
    }
    // The drive is set before the voice joins the bus, so the voice does not meet an earlier
    // intensity there.
    _bus->setDrive(intensity);
    _voice->setBus(_bus);
}
