#pragma once

namespace engine {

/// A position that runs through a range of frames, once or round and round.
class Playhead {
public:
    /// Goes to `first`. A range whose end lies before its start is empty, and ends at the next advance.
    void start(float first, float end, bool isLooped);

    /// Whether the end was reached. That is true once for a play without a loop, and once a round with one; whole
    /// rounds that a single step jumps over do not count.
    bool advance(float frames);

    float frame() const { return _frame; }
    bool isFinished() const { return _isFinished; }
    bool isLooped() const { return _isLooped; }
    void setLooped(bool isLooped) { _isLooped = isLooped; }

private:
    float _first = 0;
    float _end = 0;
    float _frame = 0;
    bool _isLooped = false;
    bool _isFinished = true;
};

}  // namespace engine
