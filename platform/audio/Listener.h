#pragma once

#include <glm/vec3.hpp>

namespace audio {

struct StereoGain {
    float left = 1;
    float right = 1;
};

/// The ears that positioned sounds are heard with.
struct Listener {
    glm::vec3 eye{0, 0, 0};
    glm::vec3 lookAt{0, 0, -1};
    glm::vec3 up{0, 1, 0};

    /// A sound has its full volume up to `nearDistance` and falls evenly to `farVolume` at `farDistance`.
    float nearDistance = 1;
    float farDistance = 100;
    float farVolume = 0;

    StereoGain hear(const glm::vec3& position) const;
};

}  // namespace audio
