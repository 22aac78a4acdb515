#pragma once

#include <array>
#include <functional>

namespace engine {
class Node;
}
struct PlayNodes;

/// "3, 2, 1" before a play goes on.
class Countdown {
public:
    explicit Countdown(const PlayNodes& nodes);

    void start(std::function<void()> done);
    /// Hides the numbers. A countdown that was running never reports.
    void stop();

private:
    /// From 1 to 3.
    std::array<engine::Node*, 3> _numbers{};
    float _baseScale = 1;
};
