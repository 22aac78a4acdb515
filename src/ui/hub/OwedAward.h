#pragma once

#include <functional>

namespace engine {
class Node;
}

/// An award that the server has booked, and that the game grants once the player has seen it. It is granted exactly
/// once: by `settle`, or when he leaves the scene first.
class OwedAward {
public:
    /// A member of that panel.
    explicit OwedAward(engine::Node& panel) : _panel(panel) {}

    /// What was owed before is granted first.
    void owe(std::function<void()> grant);
    void settle();

private:
    engine::Node& _panel;
    std::function<void()> _grant;
};
