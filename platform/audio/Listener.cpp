/*
 * Turns a sound's position into a left and a right gain, from its distance and its direction.
 */
#include "audio/Listener.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>

namespace audio {

StereoGain Listener::hear(const glm::vec3& position) const {
    const glm::vec3 offset = position - eye;
    const float distance = glm::length(offset);
    float volume = distance <= nearDistance ? 1 : farVolume;
    if (distance > nearDistance && distance < farDistance) {
        volume = std::lerp(1.0F, farVolume, (distance - nearDistance) / (farDistance - nearDistance));
    }

    const glm::vec3 rightward = glm::cross(lookAt - eye, up);
    // Zero for a sound at the eye or a view along `up`; the pan then stays in the middle.
    const float scale = glm::length(rightward) * distance;
    const float pan = scale > 0 ? glm::dot(rightward, offset) / scale : 0;
    // A pan of 0.5 halves the left and leaves the right full.
    return {volume * std::min(1 - pan, 1.0F), volume * std::min(1 + pan, 1.0F)};
}

}  // namespace audio
