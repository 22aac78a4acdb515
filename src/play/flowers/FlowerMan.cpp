/*
 * Hands a fixed stock of flowers to schedule entries as they fall due and takes them back when
 * their time is over. A flower is either in `_pool` or in `_live`, and only live ones have an
 * entry, which the searches read unchecked. `_live` keeps the order of the schedule, so where
 * flowers overlap a search yields the one added first.
 */
#include "play/flowers/FlowerMan.h"

#include <cmath>

#include "play/PlayClock.h"
#include "play/chart/Chart.h"

using engine::Vec2;

namespace {

constexpr int kPoolSize = 200;
/// Of the touch radius.
constexpr float kCenterShare = 0.3f;

// True once the finger stops getting nearer, or is close to the centre. Distances of 40, 30 and 35
// collect on the third call, as 35 is not below the closest, 30; a finger at rest collects too.
bool collects(TurnFlowerDistances& distances, Vec2 point, const Flower& flower) {
    const float distance = point.distance(flower.getPosition());
    const auto [closest, justEntered] = distances.try_emplace(&flower, distance);
    const bool stoppedApproaching = !justEntered && distance >= closest->second;
    closest->second = std::min(closest->second, distance);
    return stoppedApproaching || flower.isPointIn(point, kCenterShare);
}

}  // namespace

// Flowers keep a reference to the member `_stage`, and the pool keeps their addresses, so neither
// may move afterwards.
FlowerMan::FlowerMan(FlowerStage stage) : _stage(std::move(stage)) {
    for (int count = 0; count < kPoolSize; ++count) {
        _pool.push_back(&_flowers.emplace_back(_stage));
    }
}

// Relies on a schedule sorted by `addTime`, as it stops at the first entry not yet due. An entry
// that meets an empty pool is passed over for good.
void FlowerMan::addDueFlowers() {
    const std::vector<NoteFlowerEvent>& schedule = _stage.chart.flowerSchedule();
    while (_nextEntry < schedule.size() && schedule[_nextEntry].addTime < _stage.clock.nowMs()) {
        addFlowerToScene(schedule[_nextEntry++]);
    }
}

void FlowerMan::addFlowerToScene(const NoteFlowerEvent& entry) {
    if (!_pool.empty()) {
        _live.push_back(_pool.front());
        _pool.pop_front();
        _live.back()->addToScene(entry);
    }
}

void FlowerMan::update(bool isAutoPlay) {
    const double nowMs = _stage.clock.nowMs();
    for (std::size_t index = 0; index < _live.size();) {
        Flower& flower = *_live[index];
        flower.update(nowMs);
        // Whole milliseconds count: an end of 1500 survives a clock at 1500.9 and is over at 1501.
        // Removal shifts the next flower into this index, hence no increment.
        if ((isAutoPlay ? flower.entry()->noteEndTime : flower.entry()->removeTime) < std::trunc(nowMs)) {
            removeLiveFlower(flower);
        } else {
            ++index;
        }
    }
}

void FlowerMan::removeLiveFlower(Flower& flower) {
    // The check keeps a flower from entering the pool twice, and from being removed without an
    // entry.
    if (std::erase(_live, &flower) > 0) {
        flower.removeFromScene();
        _pool.push_back(&flower);
    }
}

void FlowerMan::pauseAllFlowerActions() {
    for (Flower* flower : _live) {
        flower->setPaused(true);
    }
}

void FlowerMan::resumeAllFlowerActions() {
    for (Flower* flower : _live) {
        flower->setPaused(false);
    }
}

Flower* FlowerMan::getHighestBloomFlower_Click(Vec2 point) const {
    return highestBloomAt(point, [](const NoteEvent2& note) { return note.m_operation == EOperation_Click; });
}

Flower* FlowerMan::getHighestBloomFlower_TouchDown(Vec2 point) const {
    return highestBloomAt(point, [](const NoteEvent2& note) { return note.isHoldStart(); });
}

Flower* FlowerMan::getHighestBloomFlower_Turn(Vec2 point) const {
    return highestBloomAt(point, [](const NoteEvent2& note) { return note.isTurn(); });
}

Flower* FlowerMan::highestBloomAt(Vec2 point, bool (*isOfKind)(const NoteEvent2&)) const {
    for (Flower* flower : _live) {
        if (isOfKind(*flower->entry()->note) && flower->canBeTakenAt(point)) {
            return flower;
        }
    }
    return nullptr;
}

// Goes on after a match, so the last match in the chain wins and the closest distances of later
// flowers stay up to date.
Flower* getBloomFlower_Turn(TurnFlowerDistances& distances, Vec2 point, const NoteEvent2& held) {
    Flower* collected = nullptr;
    for (const NoteEvent2* note = held.m_chainFirst; note != nullptr && note->isTurn(); note = note->m_nextInSide) {
        Flower* flower = note->m_bJudged ? nullptr : note->firstLiveFlower();
        if (flower != nullptr && flower->canBeTakenAt(point) && collects(distances, point, *flower)) {
            collected = flower;
        }
        if (note->m_operation == EOperation_TurnEnd) {
            break;
        }
    }
    return collected;
}
