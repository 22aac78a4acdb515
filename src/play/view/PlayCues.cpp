/*
 * Turns touches and judgements into effects looked up by name in the worn set, and into dents in
 * the water. Screen effects lie above the flowers, and those started through onScreen are counted
 * for each side so that old ones can be dropped. Bottom effects sit on the note layer at the judge
 * point of the note's side and are not counted. Ripples take a separate path, straight to the
 * ripple sprite.
 */
#include "play/view/PlayCues.h"

#include "core/util/Random.h"
#include "play/effects/ripple/RippleSprite.h"
#include "play/view/PlayNodes.h"
#include "scenes/helpers/UIUtils.h"

namespace {

constexpr int kScreenZOrder = 250'000;
constexpr int kBottomLongZOrder = 600'002;
constexpr int kBottomClickZOrder = 600'003;
constexpr int kDentsAround = 4;
constexpr float kFarthestDent = 30;

// Only clicks differ by flower; operations other than click and fast slide share green.
std::string_view bottomClickOf(const NoteEvent2& note) {
    if (note.m_operation == EOperation_Click) {
        return note.bearsFlower() ? "bottom_click_red" : "bottom_click_blue";
    }
    return note.m_operation == EOperation_FastSlide ? "bottom_click_purple" : "bottom_click_green";
}

std::string_view bottomLongOf(const NoteEvent2& hold) {
    if (!hold.bearsFlower()) {
        return "bottom_long_touching_blue";
    }
    const bool staysPut = hold.m_operationFlowerBorn == EOperationFlowerBorn_Long;
    return staysPut ? "bottom_long_touching_red" : "bottom_long_touching_yellow";
}

}  // namespace

void PlayCues::playScreenFreeClickFx(Vec2 point) {
    start("free_click_screen", *_nodes.lightAboveFlowers, kScreenZOrder, point);
}

void PlayCues::playBottomFx_Click(const NoteEvent2& note) {
    start(bottomClickOf(note), *_nodes.noteLayer, kBottomClickZOrder, _nodes.judgePoints[note.m_operationSide]);
}

PlayCues::Effect PlayCues::playBottomFx_Long(const NoteEvent2& hold) {
    return start(bottomLongOf(hold), *_nodes.noteLayer, kBottomLongZOrder, _nodes.judgePoints[hold.m_operationSide]);
}

PlayCues::Effect PlayCues::start(std::string_view name, engine::Node& layer, int zOrder, Vec2 point) const {
    const std::shared_ptr<FxInfo> description = _set.find(name);
    return description ? description->createFx(&layer, zOrder, point) : nullptr;
}

PlayCues::Effect PlayCues::onScreen(std::string_view name, Vec2 point, Side side) {
    Effect effect = start(name, *_nodes.lightAboveFlowers, kScreenZOrder, point);
    if (effect) {
        limitFxNum(effect, side);
    }
    return effect;
}

// With a limit of 3, the fourth effect pushes out the first at once. One removal is enough,
// because each call adds one. Effects that have ended by themselves still count until newer ones
// push them out.
void PlayCues::limitFxNum(const Effect& effect, Side side) {
    std::deque<Effect>& effects = _screenEffects[side];
    effects.push_back(effect);
    if (std::ssize(effects) > _set.getLimit()) {
        effects.front()->removeFromScene();
        effects.pop_front();
    }
}

void PlayCues::moveFx(const Effect& slot, Vec2 point) {
    if (slot) {
        slot->setPosition(point);
    }
}

void PlayCues::removeFx_New(Effect& slot) {
    // The slot is emptied before the effect stops, so a second call with the same slot does
    // nothing.
    if (const Effect effect = std::exchange(slot, nullptr)) {
        effect->stop();
    }
}

void PlayCues::removeFX(engine::Ref<engine::Node>& slot, float seconds) {
    if (const engine::Ref<engine::Node> node = std::exchange(slot, nullptr)) {
        UIUtils::removeNodeFadeOut(node, seconds);
    }
}

void PlayCues::playRippleStart(Vec2 point, Ripple ripple) {
    dent(point, ripple);
    for (int count = 0; count < kDentsAround; ++count) {
        playRippleDoing(point, ripple);
    }
}

// The dent lies in a random direction, at most kFarthestDent from the point.
void PlayCues::playRippleDoing(Vec2 point, Ripple ripple) {
    const Vec2 direction = Vec2::fromDegrees(Random::GetRandFloatBetween(0, 360));
    dent(point + direction * Random::GetRandFloatBetween(0, kFarthestDent), ripple);
}

void PlayCues::dent(Vec2 point, Ripple ripple) {
    // Points come in the note layer's own coordinates, and its transform turns them into those of
    // its parent.
    _ripple.doTouch(_nodes.noteLayer->getNodeToParentTransform().apply(point), ripple.height, ripple.radius);
}
