/*
 * Carries one flower's blossom, ring and optional tail through its phases: dress() places them
 * unseen, bud() fades the blossom in, bloom() lifts it to the bloom layer, wilt() fades it out and
 * remove() takes it off the scene. Motion is left to engine actions, whose lengths come from the
 * entry's times or from the tempo at the moment they start. The phases after bud() and the touch
 * motions stop the blossom's earlier actions first, since both would otherwise drive the same
 * scale, rotation or opacity. A tail has to be added before bud() if it is to fade in.
 */
#include "play/flowers/FlowerView.h"

#include <cmath>

#include "engine/actions/Actions.h"
#include "engine/scene/Sprite.h"
#include "play/PlayClock.h"
#include "play/chart/Chart.h"
#include "play/effects/tail/TailSprite.h"

using namespace engine;

namespace {

constexpr int kRingZOrder = 430'000;
/// Of the blossom's width, when the ring has closed.
constexpr float kRingShare = 0.8f;
// Shares of the time from the flower's appearance to its note.
constexpr float kRingShowsAt = 0.6f;
constexpr float kRingClosesFrom = 0.65f;
constexpr float kRingStep = 0.05f;
// startRing() walks both arrays with one index and counts by the colours, so they must keep the
// same length. The opacity steps span 0.6 to 0.75 of the time, the tints 0.65 to 0.8.
constexpr std::array kRingOpacities{89, 165, 204};
constexpr std::array kRingColors{Color(116, 149, 203), Color(148, 144, 185), Color(210, 148, 169)};

constexpr float kPulseScale = 1.05f;
constexpr double kOnTheBeat = 0.01;
constexpr float kHeldScale = 1.2f;
// Turns per second, for each second that a beat lasts.
constexpr float kWaitingSpin = 0.25f;
constexpr float kHeldSpin = 1.8f;

float secondsBetween(double fromMs, double toMs) {
    return static_cast<float>((toMs - fromMs) / 1000);
}

bool staysPut(const NoteEvent2& note) {
    return note.isHoldStart() && note.m_operationFlowerBorn == EOperationFlowerBorn_Long;
}

const char* blossomOf(const NoteEvent2& note) {
    if (note.isHoldStart()) {
        return staysPut(note) ? "/flower_long.png" : "/flower_circle.png";
    }
    if (note.isTurn()) {
        return note.followsTurn() ? "/flower_turn.png" : "/flower_turn_start.png";
    }
    return "/flower_click.png";
}

}  // namespace

FlowerView::FlowerView(const FlowerStage& stage)
    : _stage(stage), _sprite(Sprite::create()), _ring(Sprite::createWithFrame("Particle/baiquan.png")) {
    _ring->setBlendFunc(kAdditiveBlend);
}

Vec2 FlowerView::getPosition() const {
    return _sprite->getPosition();
}

// Sets scale, rotation and opacity anew because an earlier use may have left them changed. The
// frame comes before startRing(), which measures the blossom's width.
void FlowerView::dress(const NoteFlowerEvent& entry) {
    _sprite->setFrame(_stage.tag + blossomOf(*entry.note));
    // A flick has no blossom and shows only its ring, which closes to the size of a tap's.
    _sprite->setVisible(entry.note->m_operation != EOperation_FastSlide);
    _sprite->setPosition(entry.position);
    _sprite->setScale(1);
    _sprite->setRotation(0);
    _sprite->setOpacity(0);
    _stage.budLayer.addChild(_sprite, entry.flowerZOrder);
    startRing(entry);
}

void FlowerView::startRing(const NoteFlowerEvent& entry) {
    const float seconds = secondsBetween(entry.addTime, entry.ringEndTime);
    // A blossom 200 wide and a ring 400 wide give 0.8 * 200 / 400 = 0.4. The lower bound of 1
    // keeps an empty ring frame from dividing by zero.
    const float ringScale = kRingShare * _sprite->getContentSize().width / std::max(_ring->getContentSize().width, 1.f);
    _ring->setPosition(entry.position);
    _ring->setColor(kRingColors.front());
    _ring->setOpacity(0);
    // The longer the wait, the wider the start: with 1.3 seconds the ring begins at 1.3 / 0.65 + 1
    // = 3 times its closing size, rests for 0.845 seconds and shrinks in the remaining 0.455.
    _ring->setScale((seconds / kRingClosesFrom + 1) * ringScale);
    _stage.bloomLayer.addChild(_ring, kRingZOrder);

    std::vector<Ref<Action>> fades{delay(kRingShowsAt * seconds)};
    std::vector<Ref<Action>> tints{delay(kRingClosesFrom * seconds)};
    for (std::size_t step = 0; step < kRingColors.size(); ++step) {
        fades.emplace_back(fadeTo(kRingStep * seconds, kRingOpacities[step]));
        tints.emplace_back(tintTo(kRingStep * seconds, kRingColors[step]));
    }
    _ring->run(sequence(delay(kRingClosesFrom * seconds), scaleTo((1 - kRingClosesFrom) * seconds, ringScale)));
    _ring->run(sequence(std::move(fades)));
    _ring->run(sequence(std::move(tints)));
}

void FlowerView::addTail(const std::string& kind, const std::vector<Vec2>& points) {
    _tail = TailSprite::create(_stage.tag);
    _tail->setOpacity(0);
    _tail->addToScene(_stage.budLayer, kind, points);
}

void FlowerView::bud(const NoteFlowerEvent& entry) {
    const float seconds = secondsBetween(entry.addTime, entry.fadeEndTime);
    _sprite->run(spawn(eased(Easing::BackOut, scaleTo(seconds, kBudScale)), eased(Easing::ExpoOut, fadeIn(seconds))));
    if (_tail) {
        _tail->run(sequence(delay(seconds / 2), eased(Easing::ExpoOut, fadeIn(seconds / 2))));
    }
}

void FlowerView::bloom(const NoteFlowerEvent& entry) {
    _sprite->stopAllActions();
    // The bud's fade may have been stopped before its end, so full opacity is set outright.
    _sprite->setOpacity(kOpaque);
    _stage.bloomLayer.addChild(_sprite, entry.flowerZOrder);
    const auto grow = eased(Easing::BackOut, scaleTo(secondsBetween(entry.bloomTime, entry.bloomGrowEndTime), 1));
    if (staysPut(*entry.note)) {
        _sprite->run(grow);
        spin(beatSeconds() * kWaitingSpin);
        return;
    }
    // The pulse starts only after the growth, as both drive the scale. The callback holds a bare
    // `this`, so the view must stay in place while the sequence runs.
    _sprite->run(sequence(grow, call([this] { pulseOnTheBeat(); })));
    if (_tail) {
        _tail->stopAllActions();
        _tail->setOpacity(kOpaque);
        _tail->transToBloom(_stage.bloomLayer);
    }
}

void FlowerView::pulseOnTheBeat() {
    const TempoMap& tempo = _stage.chart.tempo();
    const double nowMs = _stage.clock.nowMs();
    // The tolerance is in beats: at beat 3.5 the pulse waits for beat 4, but at 3.995 it takes
    // beat 4 as already here and waits for 5, rather than starting after a sliver of a beat.
    const double nextBeat = std::floor(tempo.convertMsToBeat(nowMs) + kOnTheBeat) + 1;
    const float halfBeat = beatSeconds() / 2;
    _sprite->run(sequence(delay(secondsBetween(nowMs, tempo.convertBeatToMs(nextBeat))),
                          repeatForever(sequence(eased(Easing::CubicInOut, scaleTo(halfBeat, kPulseScale)),
                                                 eased(Easing::CubicInOut, scaleTo(halfBeat, 1))))));
}

void FlowerView::wilt(const NoteFlowerEvent& entry, float speed) {
    _sprite->stopAllActions();
    // The fade fills the first half of the dying time: 400 ms at speed 2 fade within 0.1 seconds.
    // `speed` must not be zero.
    _sprite->run(fadeOut(secondsBetween(entry.deadTime, entry.removeTime) / speed / 2));
    removeTail();
    hideRing();
}

void FlowerView::remove() {
    _sprite->removeFromParent();
    _ring->removeFromParent();
    removeTail();
    // Nodes removed during a pause would otherwise still be paused when the view is dressed again.
    setPaused(false);
}

void FlowerView::setPaused(bool paused) {
    for (Node* node : {_sprite.get(), _ring.get()}) {
        paused ? node->pause() : node->resume();
    }
}

void FlowerView::spinUnderFinger() {
    const float quarterBeat = beatSeconds() / 4;
    _sprite->stopAllActions();
    _sprite->run(repeatForever(sequence(scaleTo(quarterBeat, 1), scaleTo(quarterBeat, kHeldScale))));
    // Slower songs spin faster: a beat of 0.5 seconds gives 0.9 turns per second, one of 1 second
    // gives 1.8.
    spin(beatSeconds() * kHeldSpin);
    hideRing();
}

void FlowerView::vanishAt(Vec2 point) {
    _sprite->stopAllActions();
    _sprite->setPosition(point);
    _sprite->setOpacity(0);
    hideRing();
}

std::optional<Vec2> FlowerView::eatTailUpTo(Vec2 finger) {
    // The tail reports "not reached" as the zero vector, which is turned into an empty optional
    // here; a view without a tail gives the same answer.
    const Vec2 reached = _tail ? _tail->moveWithTouch(finger) : Vec2();
    return reached != Vec2() ? std::optional(reached) : std::nullopt;
}

void FlowerView::removeTail() {
    if (_tail) {
        _tail->removeFromParent();
        _tail.reset();
    }
}

void FlowerView::hideRing() {
    // Stopping comes first, or a fade still running would bring the ring back.
    _ring->stopAllActions();
    _ring->setOpacity(0);
}

void FlowerView::spin(float turnsPerSecond) {
    _sprite->run(repeatForever(rotateBy(1, turnsPerSecond * 360)));
}

float FlowerView::beatSeconds() const {
    return secondsBetween(0, _stage.chart.tempo().getMsPerBeat(_stage.clock.nowMs()));
}
