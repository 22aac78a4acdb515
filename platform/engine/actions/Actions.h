#pragma once

#include <functional>
#include <vector>

#include "engine/actions/Action.h"

// Actions are composed from these functions:
//     node->run(sequence(delay(0.2f), eased(Easing::BackOut, scaleTo(0.3f, 1)), call([] { ... })));

namespace engine {

class FrameAnimation;

/// One after the other; time left over by a step goes to the next. Null steps are skipped.
Ref<Action> sequence(std::vector<Ref<Action>> steps);
template <class... Steps>
Ref<Action> sequence(Ref<Steps>... steps) {
    return sequence(std::vector<Ref<Action>>{std::move(steps)...});
}
/// All at once, until the longest has finished.
Ref<Action> spawn(std::vector<Ref<Action>> actions);
template <class... Actions>
Ref<Action> spawn(Ref<Actions>... actions) {
    return spawn(std::vector<Ref<Action>>{std::move(actions)...});
}
Ref<Action> repeat(Ref<Action> action, int times);
Ref<Action> repeatForever(Ref<Action> action);
Ref<IntervalAction> eased(Easing easing, Ref<IntervalAction> action);

Ref<Action> call(std::function<void()> callback);
Ref<Action> show();
Ref<Action> hide();
/// The sequence around it goes on.
Ref<Action> removeSelf();

Ref<IntervalAction> delay(float seconds);
/// Calls back every frame with the progress, 0..1.
Ref<IntervalAction> tween(float seconds, std::function<void(float progress)> callback);
Ref<IntervalAction> moveTo(float seconds, Vec2 position);
/// Adds up with other moves of the same node.
Ref<IntervalAction> moveBy(float seconds, Vec2 offset);
/// Along the circle, from the angle at which the node stands; positive degrees go counter-clockwise.
Ref<IntervalAction> moveAround(float seconds, Vec2 center, float radius, float degrees);
Ref<IntervalAction> scaleTo(float seconds, float scale);
Ref<IntervalAction> scaleTo(float seconds, float x, float y);
Ref<IntervalAction> scaleBy(float seconds, float factor);
Ref<IntervalAction> scaleBy(float seconds, float x, float y);
/// The shorter way round.
Ref<IntervalAction> rotateTo(float seconds, float degrees);
Ref<IntervalAction> rotateBy(float seconds, float degrees);
/// Fades start from the node's present opacity.
Ref<IntervalAction> fadeTo(float seconds, int opacity);
Ref<IntervalAction> fadeIn(float seconds);
Ref<IntervalAction> fadeOut(float seconds);
Ref<IntervalAction> tintTo(float seconds, Color color);
/// Shows the animation's frames on a sprite. A null animation takes no time.
Ref<IntervalAction> animate(Ref<FrameAnimation> animation);

}  // namespace engine
