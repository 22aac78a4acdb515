#pragma once

#include <deque>
#include <map>

#include "play/flowers/Flower.h"

/// Owns a fixed pool of flowers and dresses one for each entry of the chart's schedule as its time comes.
class FlowerMan {
public:
    explicit FlowerMan(FlowerStage stage);
    FlowerMan(const FlowerMan&) = delete;
    FlowerMan& operator=(const FlowerMan&) = delete;

    void addDueFlowers();
    /// Moves the live flowers on to the clock. Under auto play each leaves as soon as its note has ended.
    void update(bool isAutoPlay);
    void removeLiveFlower(Flower& flower);
    void pauseAllFlowerActions();
    void resumeAllFlowerActions();

    // The top-most flower in bloom under a point, among those of one kind of note; or null.
    Flower* getHighestBloomFlower_Click(engine::Vec2 point) const;
    Flower* getHighestBloomFlower_TouchDown(engine::Vec2 point) const;
    Flower* getHighestBloomFlower_Turn(engine::Vec2 point) const;

private:
    /// With the pool empty, the entry gets no flower.
    void addFlowerToScene(const NoteFlowerEvent& entry);
    Flower* highestBloomAt(engine::Vec2 point, bool (*isOfKind)(const NoteEvent2&)) const;

    FlowerStage _stage;
    std::deque<Flower> _flowers;
    std::deque<Flower*> _pool;
    /// In the order of the schedule, which is from the top-most down.
    std::vector<Flower*> _live;
    std::size_t _nextEntry = 0;
};

/// How close a finger has come to the centre of each turn flower that it has entered.
using TurnFlowerDistances = std::map<const Flower*, float>;

/// The flower of the held note's chain that a moving finger collects: one whose centre it has reached or passed.
Flower* getBloomFlower_Turn(TurnFlowerDistances& distances, engine::Vec2 point, const NoteEvent2& held);
