#pragma once

#include <memory>

#include "play/chart/FlowerSchedule.h"
#include "play/flowers/FlowerView.h"

/// A flower of the pool: dressed for one entry of the schedule, it buds, blooms and dies by the clock.
class Flower {
public:
    enum class State { New, Fade, Bloom, Dead };

    explicit Flower(const FlowerStage& stage) : _stage(stage), _view(stage) {}

    /// Null while the flower lies in the pool.
    const NoteFlowerEvent* entry() const { return _entry; }
    State state() const { return _state; }
    engine::Vec2 getPosition() const { return _view.getPosition(); }
    /// Whether the point lies within `scale` times the touch radius.
    bool isPointIn(engine::Vec2 point, float scale) const;
    /// Only a flower in bloom can be taken.
    bool canBeTakenAt(engine::Vec2 point) const { return _state == State::Bloom && isPointIn(point, 1); }
    float getCurrentRadius() const { return radius * sizeFactor; }

    void addToScene(const NoteFlowerEvent& entry);
    void update(double nowMs);
    void removeFromScene();
    void setPaused(bool paused) { _view.setPaused(paused); }

    void transToDeadFast();
    /// A finger at `point` starts to hold this flower, for a hold of the given mode.
    void beginHold(EOperationFlowerBorn mode, engine::Vec2 point);
    void moveWithTouchAlongTail(engine::Vec2 point);
    void removeTail() { _view.removeTail(); }

private:
    void transToFade();
    void transToBloom();
    void transToDead(float speed);
    void transToTouchDown();
    void startMoveWithTouchAlongTail(engine::Vec2 point);
    void growTail(NoteEvent2& note);

    const FlowerStage& _stage;
    FlowerView _view;
    const NoteFlowerEvent* _entry = nullptr;
    State _state = State::New;
    float radius = 0;
    float sizeFactor = 0;
    /// Runs while a finger holds the flower.
    std::shared_ptr<Fx> ownFx;
};

/// The flower that a finger took. The finger may stay down until the pool has dressed it for another note.
class HeldFlower {
public:
    HeldFlower() = default;
    explicit HeldFlower(Flower* flower) : _flower(flower), _entry(flower != nullptr ? flower->entry() : nullptr) {}

    bool wasTaken() const { return _flower != nullptr; }
    /// Null once the flower has left the scene.
    Flower* get() const { return wasTaken() && _flower->entry() == _entry ? _flower : nullptr; }

private:
    Flower* _flower = nullptr;
    const NoteFlowerEvent* _entry = nullptr;
};
