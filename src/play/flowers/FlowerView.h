#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/Geometry.h"
#include "engine/Ref.h"

namespace engine {
class Node;
class Sprite;
}  // namespace engine
class Chart;
struct NoteFlowerEvent;
class PlayClock;
class PlayCues;
class TailSprite;

/// What all flowers of a play share.
struct FlowerStage {
    const Chart& chart;
    const PlayClock& clock;
    PlayCues& cues;
    /// Buds stand on a layer that is shown dimmed.
    engine::Node& budLayer;
    engine::Node& bloomLayer;
    /// The worn flower set.
    std::string tag;
};

/// The nodes of one flower and their motions: the blossom, the ring that closes on it, and its tail.
class FlowerView {
public:
    static constexpr float kBudScale = 0.8f;

    explicit FlowerView(const FlowerStage& stage);

    engine::Vec2 getPosition() const;

    /// Puts the flower on the scene, still unseen, and starts its ring.
    void dress(const NoteFlowerEvent& entry);
    /// `kind` is "long" or "turn".
    void addTail(const std::string& kind, const std::vector<engine::Vec2>& points);
    void bud(const NoteFlowerEvent& entry);
    void bloom(const NoteFlowerEvent& entry);
    void wilt(const NoteFlowerEvent& entry, float speed);
    void remove();
    void setPaused(bool paused);

    void spinUnderFinger();
    /// The blossom gives way to the effect that travels along the tail.
    void vanishAt(engine::Vec2 point);
    /// The point of the tail that the finger has reached, unless it is too far away.
    std::optional<engine::Vec2> eatTailUpTo(engine::Vec2 finger);
    void removeTail();

private:
    void startRing(const NoteFlowerEvent& entry);
    void hideRing();
    void pulseOnTheBeat();
    void spin(float turnsPerSecond);
    float beatSeconds() const;

    const FlowerStage& _stage;
    engine::Ref<engine::Sprite> _sprite;
    engine::Ref<engine::Sprite> _ring;
    engine::Ref<TailSprite> _tail;
};
