#pragma once

#include <cstdint>
#include <random>

namespace server {

/// The game's chance: chest prizes and random props. A seeded one repeats its draws, so a test knows what a chest
/// holds; tokens and secrets never come from here.
class Draws {
public:
    explicit Draws(std::uint64_t seed) : _engine(seed) {}

    /// Uniform over [0, limit); `limit` must be positive.
    int below(int limit);

private:
    std::mt19937_64 _engine;
};

}  // namespace server
