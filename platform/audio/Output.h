#pragma once

#include <chrono>
#include <memory>
#include <vector>

namespace audio {

class Mixer;

/// What draws the samples out of a mixer and keeps its streams fed.
class Output {
public:
    /// The audio device; without one, a clock that drops the samples in real time. Beside it a streaming thread
    /// refills the mixer's streams every `refillInterval`.
    static std::unique_ptr<Output> open(Mixer& mixer, std::chrono::nanoseconds refillInterval);

    virtual ~Output() = default;

    /// Refills the streams now rather than at the next round, without waiting for it.
    virtual void wakeStreaming() {}
};

/// For programs that run on stepped time. A mixer made while this lives gets no device and no thread; its time passes
/// only when samples are pulled.
class ManualOutput {
public:
    ManualOutput();
    ~ManualOutput();
    ManualOutput(const ManualOutput&) = delete;
    ManualOutput& operator=(const ManualOutput&) = delete;

    /// The newest mixer's next frames, interleaved; silence while there is no mixer.
    std::vector<float> pull(int frameCount);

    /// Pulls what this much time holds, carrying fractions of a frame over to the next call.
    std::vector<float> advance(double seconds);

private:
    double _owedFrames = 0;
};

}  // namespace audio
