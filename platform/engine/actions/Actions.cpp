/*
 * Builds the basic actions out of two templates of behaviour. Instant wraps a function that is
 * applied once; Change reads a start value when the action starts and hands it, with the eased
 * progress, to a function on every frame. The factories below differ only in what they read and
 * how they apply it. Because the reading waits for the start, an action in a sequence sets out
 * from wherever the steps before it left the node.
 */
#include "engine/actions/Actions.h"

#include <algorithm>
#include <cmath>

#include "engine/render/AnimationCache.h"
#include "engine/scene/Sprite.h"

namespace engine {
namespace {

class Instant : public InstantAction {
public:
    explicit Instant(std::function<void(Node&)> effect) : _effect(std::move(effect)) {}

private:
    void update(Node& target) override { _effect(target); }

    std::function<void(Node&)> _effect;
};

/// Reads a start value from the node, then applies `(node, start value, progress)` every frame.
template <class Read, class Apply>
class Change : public IntervalAction {
public:
    Change(float seconds, Read read, Apply apply)
        : IntervalAction(seconds), _read(std::move(read)), _apply(std::move(apply)) {}

private:
    // Read again at every start, so a repeated change sets out from the node's state at that time.
    // std::invoke lets the reader be a member function such as a getter as well as a plain
    // function.
    void startWithTarget(Node& target) override { _from = std::invoke(_read, target); }
    // The start value is passed as an lvalue: an apply function that takes it by reference can
    // keep state in it from frame to frame, as moveBy does.
    void update(Node& target, float progress) override { _apply(target, _from, progress); }

    Read _read;
    Apply _apply;
    std::invoke_result_t<Read, Node&> _from{};
};

template <class Read, class Apply>
Ref<IntervalAction> change(float seconds, Read read, Apply apply) {
    return makeRef<Change<Read, Apply>>(seconds, std::move(read), std::move(apply));
}

// Stands in as the reader for changes that need no start value from the node.
float zero(const Node&) {
    return 0;
}

Vec2 scaleOf(const Node& node) {
    return {node.getScaleX(), node.getScaleY()};
}

// Back easings carry progress outside 0..1, so the result is clamped to a byte: from 0 to 250 at
// progress 1.1 gives 275, which becomes 255.
int mixBytes(int from, int to, float progress) {
    const float value = mix(static_cast<float>(from), static_cast<float>(to), progress);
    return std::clamp(static_cast<int>(std::lround(value)), 0, 255);
}

}  // namespace

// Sets the easing on the given action itself and returns that same action, which must not be null.
Ref<IntervalAction> eased(Easing easing, Ref<IntervalAction> action) {
    action->setEasing(easing);
    return action;
}

Ref<Action> call(std::function<void()> callback) {
    // An empty callback is allowed and makes a step that does nothing.
    return makeRef<Instant>([callback = std::move(callback)](Node&) {
        if (callback) {
            callback();
        }
    });
}

Ref<Action> show() {
    return makeRef<Instant>([](Node& node) { node.setVisible(true); });
}

Ref<Action> hide() {
    return makeRef<Instant>([](Node& node) { node.setVisible(false); });
}

Ref<Action> removeSelf() {
    return makeRef<Instant>(&Node::removeFromParent);
}

Ref<IntervalAction> delay(float seconds) {
    // Only the timing of the interval is used; nothing is applied to the node.
    return change(seconds, zero, [](Node&, float, float) {});
}

Ref<IntervalAction> tween(float seconds, std::function<void(float)> callback) {
    return change(seconds, zero,
                  [callback = std::move(callback)](Node&, float, float progress) { callback(progress); });
}

Ref<IntervalAction> moveTo(float seconds, Vec2 position) {
    return change(seconds, &Node::getPosition, [position](Node& node, Vec2 from, float progress) {
        node.setPosition(mix(from, position, progress));
    });
}

Ref<IntervalAction> moveBy(float seconds, Vec2 offset) {
    return change(seconds, zero, [offset](Node& node, float& applied, float progress) {
        // Adds just the share gained since the last frame, which is what lets other moves act on
        // the node meanwhile. With an offset of 100 and progress of 0.25 and then 0.6, it adds 25
        // and then 35; the shares sum to the whole offset at progress 1.
        node.setPosition(node.getPosition() + offset * (progress - std::exchange(applied, progress)));
    });
}

Ref<IntervalAction> moveAround(float seconds, Vec2 center, float radius, float degrees) {
    return change(seconds, &Node::getPosition, [=](Node& node, Vec2 from, float progress) {
        // Only the angle comes from the start position. The distance is the given radius from the
        // first frame on, so a node that stands off the circle jumps onto it. Starting at 90
        // degrees with 180 to go, half way is at 180.
        node.setPosition(center + Vec2::fromDegrees((from - center).angleDegrees() + degrees * progress) * radius);
    });
}

Ref<IntervalAction> scaleTo(float seconds, float scale) {
    return scaleTo(seconds, scale, scale);
}

Ref<IntervalAction> scaleTo(float seconds, float x, float y) {
    return change(seconds, scaleOf, [x, y](Node& node, Vec2 from, float progress) {
        node.setScale(mix(from.x, x, progress), mix(from.y, y, progress));
    });
}

Ref<IntervalAction> scaleBy(float seconds, float factor) {
    return scaleBy(seconds, factor, factor);
}

Ref<IntervalAction> scaleBy(float seconds, float x, float y) {
    return change(seconds, scaleOf, [x, y](Node& node, Vec2 from, float progress) {
        // The factor grows from 1 and multiplies the start scale: from 2 with a factor of 1.5,
        // half way is 2 * 1.25 = 2.5. A start scale of zero stays zero.
        node.setScale(from.x * mix(1.0f, x, progress), from.y * mix(1.0f, y, progress));
    });
}

Ref<IntervalAction> rotateTo(float seconds, float degrees) {
    return change(seconds, &Node::getRotation, [degrees](Node& node, float from, float progress) {
        // The remainder lies within -180..180 and is the shorter turn still to go. From 350 to 10
        // it is 20, so the rotation runs from -10, the same direction as 350, through 0 to exactly
        // 10.
        node.setRotation(degrees - std::remainder(degrees - from, 360.0f) * (1 - progress));
    });
}

Ref<IntervalAction> rotateBy(float seconds, float degrees) {
    return change(seconds, &Node::getRotation,
                  [degrees](Node& node, float from, float progress) { node.setRotation(from + degrees * progress); });
}

Ref<IntervalAction> fadeTo(float seconds, int opacity) {
    return change(seconds, &Node::getOpacity, [opacity](Node& node, int from, float progress) {
        node.setOpacity(mixBytes(from, opacity, progress));
    });
}

Ref<IntervalAction> fadeIn(float seconds) {
    return fadeTo(seconds, kOpaque);
}

Ref<IntervalAction> fadeOut(float seconds) {
    return fadeTo(seconds, 0);
}

Ref<IntervalAction> tintTo(float seconds, Color color) {
    return change(seconds, &Node::getColor, [color](Node& node, Color from, float progress) {
        node.setColor({mixBytes(from.r, color.r, progress), mixBytes(from.g, color.g, progress),
                       mixBytes(from.b, color.b, progress)});
    });
}

Ref<IntervalAction> animate(Ref<FrameAnimation> animation) {
    // Nothing to show becomes a delay of zero, which finishes on its first advance and passes its
    // time on.
    if (!animation || animation->frames.empty() || animation->loops < 1) {
        return delay(0);
    }
    // Loops are laid end to end as steps: 4 frames played twice make 8.
    const auto steps = static_cast<float>(animation->frames.size() * static_cast<std::size_t>(animation->loops));
    // The list of frames is copied into the function, so later changes to the animation's own list
    // do not reach a running action.
    return change(steps * animation->secondsPerFrame, zero,
                  [frames = animation->frames, steps](Node& node, float, float progress) {
                      // Progress 1 would give step 8 of 8 and wrap round to the first frame; the
                      // clamp holds it at step 7, which is frame 3, the last. The lower bound
                      // catches easings that dip below 0.
                      const auto step = static_cast<std::size_t>(std::clamp(progress * steps, 0.0f, steps - 1));
                      // On a node that is not a sprite the time passes without effect.
                      if (auto* sprite = dynamic_cast<Sprite*>(&node)) {
                          sprite->setSpriteFrame(frames[step % frames.size()]);
                      }
                  });
}

}  // namespace engine
