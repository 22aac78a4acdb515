#include "engine/layout/Playhead.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

/// Summed frame times fall a hair short of whole frames, which would end a play one step late.
constexpr float kToleranceFrames = 0.001f;

}  // namespace

void Playhead::start(float first, float end, bool isLooped) {
    _first = first;
    _end = std::max(first, end);
    _frame = first;
    _isLooped = isLooped;
    _isFinished = false;
}

bool Playhead::advance(float frames) {
    if (_isFinished) {
        return false;
    }
    if (std::isfinite(frames) && frames > 0) {
        _frame += frames;
    }
    if (_frame < _end - kToleranceFrames) {
        return false;
    }
    const float length = _end - _first;
    _frame = _isLooped && length > 0 ? _first + std::fmod(std::max(0.0f, _frame - _end), length) : _end;
    _isFinished = !_isLooped;
    return true;
}

}  // namespace engine
