#include "play/PlayClock.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "core/sound/Sound.h"
#include "core/sound/SoundSystem.h"

namespace {

constexpr int kReadyStepMs = 10;
constexpr int kLongestReadyWaitMs = 5000;
/// A track is not started again this close to its end.
constexpr double kLastSeatMs = 100;
constexpr float kEndPercent = 99.8f;

void waitOneStep(SoundSystem& sounds, int stepMs) {
    sounds.update(stepMs);
    std::this_thread::sleep_for(std::chrono::milliseconds(stepMs));
}

bool becomesReady(SoundSystem& sounds, const Sound& track) {
    for (int waitedMs = 0; !track.isReady() && !track.isFailed() && waitedMs < kLongestReadyWaitMs;
         waitedMs += kReadyStepMs) {
        waitOneStep(sounds, kReadyStepMs);
    }
    return track.isReady() && track.getLengthInMs() > 0;
}

}  // namespace

PlayClock::PlayClock(SoundSystem& sounds, std::shared_ptr<Sound> track, double musicStartMs, int deviceLatencyMs)
    : _sounds(sounds), _musicStartMs(musicStartMs), _deviceLatencyMs(deviceLatencyMs) {
    if (track && becomesReady(sounds, *track)) {
        _track = std::move(track);
    }
}

double PlayClock::shownMs() const {
    const bool atStart = _track && _track->getPlayPositionInMs() == 0;
    return atStart ? _nowMs + _deviceLatencyMs + _userDelayMs : _nowMs;
}

double PlayClock::endMs() const {
    return _musicStartMs + (_track ? _track->getLengthInMs() : 0);
}

void PlayClock::start() {
    _nowMs = 0;
    if (_track) {
        _track->setLoopCount(0);
        primeTrack();
    }
}

void PlayClock::advance(float frameMs) {
    if (!_track || _ranOut) {
        return;
    }
    if (!_track->isPlaying()) {
        primeTrack();
    }
    if (_nowMs >= _musicStartMs && _track->isPaused()) {
        seatTrack(frameMs);
    }
    _nowMs += frameMs;
}

void PlayClock::primeTrack() {
    // Paused first, so that the mixer's thread cannot let a few samples out.
    _track->setPaused(true);
    _track->play();
    _track->setPlayPositionInMs(0);
}

void PlayClock::seatTrack(float frameMs) {
    const auto targetMs = static_cast<float>(_nowMs - trackOriginMs());
    if (targetMs >= _track->getLengthInMs() - kLastSeatMs) {
        _ranOut = true;
        return;
    }
    _track->setPlayPositionInMs(targetMs);
    _track->setPaused(false);
    if (!_isFirstSeat) {
        waitForAudio(targetMs, frameMs);
    }
    _isFirstSeat = false;
}

void PlayClock::waitForAudio(float targetMs, float frameMs) {
    const int stepMs = std::max(1, static_cast<int>(frameMs));
    for (int waitedMs = 0; !_track->isPlaying() || _track->getPlayPositionInMs() < targetMs;) {
        waitOneStep(_sounds, stepMs);
        waitedMs += stepMs;
        if (waitedMs > _deviceLatencyMs) {
            return;
        }
    }
}

void PlayClock::pauseTrack() {
    if (_track) {
        _track->setPaused(true);
    }
}

void PlayClock::stopTrack() {
    if (_track) {
        _track->stop();
    }
}

void PlayClock::setDelayTimeInMs(int delayMs) {
    _userDelayMs = delayMs;
    if (_track && _nowMs > _musicStartMs) {
        _nowMs = trackOriginMs() + _track->getPlayPositionInMs();
    }
}

bool PlayClock::isPlayEnd() const {
    return !_track || _ranOut || !_track->isPlaying() || getCurrentTimeInPercent() >= kEndPercent;
}

float PlayClock::getCurrentTimeInPercent() const {
    return endMs() > 0 ? static_cast<float>(std::clamp(_nowMs / endMs() * 100, 0.0, 100.0)) : 0;
}

float PlayClock::trackPercent() const {
    return _track ? _track->getPlayPositionInMs() / static_cast<float>(_track->getLengthInMs()) * 100 : 0;
}
