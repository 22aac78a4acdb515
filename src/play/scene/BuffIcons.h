#pragma once

namespace engine {
class Label;
class Widget;
}  // namespace engine
struct GameFactor;

/// The icons of the modifiers in force: those for life on the left, those for judgements on the right.
class BuffIcons {
public:
    void initBuffIcon(engine::Widget& root, const GameFactor& factor);
    /// Shows how many upgrades of judgements are left.
    void showCounters(const GameFactor& factor) const;

private:
    engine::Label* _toGreatCount = nullptr;
    engine::Label* _toPerfectCount = nullptr;
};
