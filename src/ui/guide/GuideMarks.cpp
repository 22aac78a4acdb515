/*
 * Puts short-lived marks, an animated circle or a pulsing hand, on the middle of a target node.
 * Both are added as children of the target and run a finite sequence that ends by removing them.
 * The circle also carries a name, by which it can be taken away sooner.
 */
#include <algorithm>

#include "core/util/StrTool.h"
#include "engine/actions/Actions.h"
#include "engine/render/AnimationCache.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Sprite.h"
#include "ui/guide/GuideDialog.h"
#include "ui/guide/RUIComGuide.h"

namespace {

constexpr const char* kCircleName = "GuideCircle";
constexpr int kCircleFrames = 27;
// At 27 frames of 0.08 seconds, a loop lasts 2.16 seconds and the circle about 8.6.
constexpr int kCircleLoops = 4;
constexpr float kCircleFrameSeconds = 0.08F;
/// The circle is this many times as wide as its target, up to the largest scale.
constexpr float kCircleToTarget = 2;
constexpr float kLargestCircleScale = 1.5;

constexpr engine::Vec2 kFingertip{0.3, 0.9};
// A pulse shrinks and grows for 0.4 seconds each, so the hand stays for 8 seconds.
constexpr int kHandPulses = 10;
constexpr float kHandPulseSeconds = 0.4F;
constexpr float kHandPressedScale = 0.8F;

float largerSide(const engine::Node& node) {
    return std::max(node.getContentSize().width, node.getContentSize().height);
}

engine::Ref<engine::FrameAnimation> circleAnimation() {
    auto animation = engine::makeRef<engine::FrameAnimation>();
    // The frame names count from 1, so the last number is included.
    for (int number = 1; number <= kCircleFrames; ++number) {
        animation->frames.emplace_back(
            engine::SpriteFrameCache::getInstance().get(StrTool::sprintf("guide/guide_circle_%d.png", number)));
    }
    animation->secondsPerFrame = kCircleFrameSeconds;
    animation->loops = kCircleLoops;
    return animation;
}

engine::Sprite* addAtCentre(engine::Node& target, const std::string& frame) {
    GuideDialog::loadAtlas();
    const auto mark = engine::Sprite::createWithFrame(frame);
    // A child's position is in the target's own coordinates, so the mark moves along with the
    // target.
    mark->setPosition(target.getContentSize().center());
    target.addChild(mark);
    return mark;
}

}  // namespace

engine::Sprite* RUIComGuide::bindGuideCircle(engine::Node* target) {
    if (target == nullptr) {
        return nullptr;
    }
    // Adding the sprite also loads the atlas, which has to happen before circleAnimation asks for
    // its frames.
    engine::Sprite* circle = addAtCentre(*target, "guide/guide_circle_1.png");
    circle->setName(kCircleName);
    // With a circle 200 wide, a target of 90 gives a scale of 0.9, while a target of 300 would
    // give 3 and is held at 1.5.
    circle->setScale(std::min(kLargestCircleScale, kCircleToTarget * largerSide(*target) / largerSide(*circle)));
    circle->run(engine::sequence(engine::animate(circleAnimation()), engine::removeSelf()));
    // The pointer is good only while the circle is on the target, as the sequence removes the
    // sprite at its end.
    return circle;
}

void RUIComGuide::removeGuideCircle(engine::Node* target) {
    if (target != nullptr) {
        target->removeChildByName(kCircleName);
    }
}

void RUIComGuide::bindGuideHand(engine::Node* target) {
    if (target == nullptr) {
        return;
    }
    engine::Sprite* hand = addAtCentre(*target, "guide/hand.png");
    // The position stays at the target's centre, so moving the anchor brings the fingertip there.
    // The pulses also scale around that point.
    hand->setAnchorPoint(kFingertip);
    const auto pulse =
        engine::sequence(engine::scaleTo(kHandPulseSeconds, kHandPressedScale), engine::scaleTo(kHandPulseSeconds, 1));
    hand->run(engine::sequence(engine::repeat(pulse, kHandPulses), engine::removeSelf()));
}
