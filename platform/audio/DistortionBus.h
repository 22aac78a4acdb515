#pragma once

#include <atomic>
#include <cmath>
#include <span>

namespace audio {

/// Overdrives the sound that is routed through it.
class DistortionBus {
public:
    /// The gain before the soft clipping: 1 is nearly clean, 20 is harsh.
    void setDrive(float drive) { _drive = drive; }

    void process(std::span<float> samples) const {
        const float drive = _drive;
        for (float& sample : samples) {
            sample = std::tanh(sample * drive);
        }
    }

private:
    std::atomic<float> _drive = 1;
};

}  // namespace audio
