/*
 * Plays one source through the mixer. A voice registers itself with the mixer, whose output then
 * has `addTo` add its samples at the cursor. The cursor counts source frames through all rounds,
 * and below 0 it is a silent lead-in. State that both sides use changes under the mixer's mutex,
 * while preparing the source, which may read a file, happens outside it. `round` and `endIndex`
 * take no lock and rely on their caller holding it.
 */
#include "audio/Voice.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "audio/Mixer.h"
#include "base/Stalls.h"

namespace audio {
namespace {

constexpr float kFullScale = 32768;
constexpr double kFastestSpeed = 16;
constexpr double kLongestLeadInFrames = 3600.0 * kSampleRate;

double limited(double value, double lowest, double highest) {
    // NaN is caught first, because `std::clamp` would let it through.
    return std::isnan(value) ? 0 : std::clamp(value, lowest, highest);
}

/// Reads a source's frames in rising order, asking it only when the run at hand is used up.
class FrameReader {
public:
    explicit FrameReader(const Source& source) : _source(source) {}

    /// Null when the frame has not arrived.
    const Frame* at(std::int64_t index) {
        // The cast turns an index before the run into a huge number, so one comparison covers both
        // sides. An empty run always asks again.
        if (static_cast<std::size_t>(index - _first) >= _run.size()) {
            _first = index;
            _run = _source.framesFrom(index);
        }
        return _run.empty() ? nullptr : _run.data() + (index - _first);
    }

private:
    const Source& _source;
    std::int64_t _first = 0;
    std::span<const Frame> _run;
};

float between(std::int16_t from, std::int16_t to, float fraction) {
    return static_cast<float>(from) + static_cast<float>(to - from) * fraction;
}

}  // namespace

Voice::Voice(std::shared_ptr<Mixer> mixer, std::shared_ptr<Source> source)
    : _mixer(std::move(mixer)), _source(std::move(source)) {
    const auto guard = lock();
    _mixer->_voices.push_back(this);
}

Voice::~Voice() {
    // The mixer holds this mutex for a whole block, so once it is taken here no mixing is using
    // the voice.
    const auto guard = lock();
    std::erase(_mixer->_voices, this);
}

double Voice::lengthMs() const {
    return 1000.0 * static_cast<double>(_source->length()) / _source->sampleRate();
}

void Voice::play() {
    auto guard = lock();
    // A voice that is already playing starts over; otherwise it begins at the position that was
    // set, or at 0 after a stop.
    const double start = _playing ? 0 : _cursor;
    _loopReleased = false;
    // `startAt` takes the same mutex, which is not recursive.
    guard.unlock();
    startAt(start);
}

void Voice::stop() {
    auto guard = lock();
    // Cleared before the release, because a source must not give up its frames while the mixer
    // reads them.
    _playing = false;
    _cursor = 0;
    guard.unlock();
    _source->release();
}

bool Voice::isPlaying() const {
    const auto guard = lock();
    return _playing;
}

void Voice::setPaused(bool paused) {
    const auto guard = lock();
    _paused = paused;
}

// What only the game's thread writes, it reads without the lock.
bool Voice::isPaused() const {
    return _paused;
}

void Voice::setLoopCount(int count) {
    const auto guard = lock();
    _loopCount = count;
}

int Voice::loopCount() const {
    return _loopCount;
}

int Voice::currentLoop() const {
    const auto guard = lock();
    return static_cast<int>(round());
}

void Voice::releaseLoop() {
    const auto guard = lock();
    _loopReleased = true;
}

void Voice::setPositionMs(double milliseconds) {
    const double frame = limited(std::round(milliseconds * _source->sampleRate() / 1000), -kLongestLeadInFrames,
                                 static_cast<double>(_source->length()));
    auto guard = lock();
    if (!_playing) {
        _cursor = frame;
        return;
    }
    // Keeps the current round: with 1000 frames and the cursor at 2300, a jump to frame 100 goes
    // to 2100. A negative position starts again before the first round.
    const auto roundStart = static_cast<double>(frame < 0 ? 0 : round() * _source->length());
    guard.unlock();
    startAt(roundStart + frame);
}

double Voice::positionMs() const {
    return 1000.0 * static_cast<double>(positionFrames()) / _source->sampleRate();
}

std::int64_t Voice::positionFrames() const {
    const auto guard = lock();
    // With 1000 frames, a cursor at 2300 is frame 300 of round 2.
    return static_cast<std::int64_t>(_cursor) - round() * _source->length();
}

void Voice::setVolume(float volume) {
    const auto guard = lock();
    _volume = static_cast<float>(limited(volume, 0, 1));
}

float Voice::volume() const {
    return _volume;
}

void Voice::setSpeed(float speed) {
    const auto guard = lock();
    _speed = static_cast<float>(limited(speed, 0, kFastestSpeed));
}

float Voice::speed() const {
    return _speed;
}

void Voice::setLocation(const glm::vec3& location) {
    const auto guard = lock();
    _location = location;
}

glm::vec3 Voice::location() const {
    return _location;
}

void Voice::setPositional(bool positional) {
    const auto guard = lock();
    _positional = positional;
}

bool Voice::isPositional() const {
    return _positional;
}

void Voice::setBus(std::shared_ptr<const DistortionBus> bus) {
    const auto guard = lock();
    _bus = std::move(bus);
}

// Runs with the mixer's mutex held, so nothing in here may call `lock`.
void Voice::addTo(std::span<float> samples, const Listener& listener) {
    const StereoGain gain = _positional ? listener.hear(_location) : StereoGain{};
    const float leftGain = gain.left * _volume / kFullScale;
    const float rightGain = gain.right * _volume / kFullScale;
    // How far the cursor moves for each output frame: a source of 22,050 frames a second at speed
    // 1 moves by 0.5.
    const double step = static_cast<double>(_speed) * _source->sampleRate() / kSampleRate;
    const auto end = static_cast<double>(endIndex());
    // Asked first: only then is a frame that is not at hand known never to come.
    const bool sourceFailed = _source->hasFailed();

    FrameReader reader(*_source);
    bool ranDry = false;
    for (std::size_t at = 0; at < samples.size() && _cursor < end; at += kChannels, _cursor += step) {
        // During the lead-in the cursor moves on but the samples stay untouched.
        if (_cursor < 0) {
            continue;
        }
        const auto index = static_cast<std::int64_t>(_cursor);
        const Frame* current = reader.at(index);
        if (current == nullptr) {
            ranDry = true;
            break;
        }
        const Frame* following = reader.at(index + 1);
        // When the following frame has not arrived, the current one is held instead of blended.
        const Frame& next = following != nullptr ? *following : *current;
        const auto fraction = static_cast<float>(_cursor - static_cast<double>(index));
        // Halfway between 100 and 200 gives 150, before the gain. It is added, as other voices
        // share the buffer.
        samples[at] += between(current->left, next.left, fraction) * leftGain;
        samples[at + 1] += between(current->right, next.right, fraction) * rightGain;
    }

    // Running dry alone does not end the play: the cursor stays where it is until frames arrive.
    if (_cursor >= end || (ranDry && sourceFailed)) {
        _playing = false;
        _cursor = 0;
    } else if (_cursor > 0) {
        // Tells the source which frames are done with, which is what makes room in a stream's
        // ring.
        _source->consumeUpTo(static_cast<std::int64_t>(_cursor));
    }
}

std::unique_lock<std::mutex> Voice::lock() const {
    return base::takeSharedLock(_mixer->_mutex);
}

void Voice::startAt(double cursor) {
    auto guard = lock();
    // Marks the time in which the source is being prepared without the lock.
    _seeking = true;
    guard.unlock();
    // Seeking reads the file, which the audio thread must not wait for.
    _source->prepare(static_cast<std::int64_t>(std::max(cursor, 0.0)));
    guard = lock();
    // The new cursor is set only once the source is ready to deliver from there.
    _cursor = cursor;
    _seeking = false;
    // A source without frames does not count as playing, which also keeps `round` from dividing by
    // zero.
    _playing = _source->length() > 0;
    guard.unlock();
    if (_source->isStreamed()) {
        _mixer->wakeStreaming();
    }
}

std::int64_t Voice::round() const {
    return _playing && _cursor > 0 ? static_cast<std::int64_t>(_cursor) / _source->length() : 0;
}

std::int64_t Voice::endIndex() const {
    if (_loopReleased) {
        // Ends with the round being played: with 1000 frames and the cursor at 2300, at 3000.
        return (round() + 1) * _source->length();
    }
    if (_loopCount < 0) {
        return std::numeric_limits<std::int64_t>::max();
    }
    // The count is of repeats, so 0 plays once and 2 plays three rounds; a negative count plays on
    // without end.
    return (std::int64_t{_loopCount} + 1) * _source->length();
}

}  // namespace audio
