/*
 * Follows one finger along an axis and reports to the subclass when a drag begins, moves and ends.
 * `interceptTouch` tracks the finger and returns whether the view has claimed it, while `tick`
 * measures the speed once a frame and lets the content glide when no drag is active.
 */
#include "engine/widgets/DragView.h"

#include <cmath>

#include "engine/input/TouchListener.h"

namespace engine {
namespace {

/// How far a finger may wander and still be tapping.
constexpr float kSlopPoints = 12;
/// The speed is an average over about this long, so a finger that rests before it lifts throws nothing.
constexpr float kSpeedMemorySeconds = 0.05f;

}  // namespace

DragView::DragView(Axis axis) : _axis(axis) {
    setTouchEnabled(true);
    setClippingEnabled(true);
}

void DragView::onEnter() {
    schedule("<drag view>", [this](float seconds) { tick(seconds); });
}

float DragView::alongAxis(Vec2 world) const {
    const Vec2 local = convertToNodeSpace(world);
    return _axis == Axis::Horizontal ? local.x : local.y;
}

bool DragView::interceptTouch(TouchEvent event, const Touch& touch) {
    if (event == TouchEvent::Began && !_drag.touchId && isTouchEnabled()) {
        _drag = {};
        _drag.touchId = touch.id;
        _drag.start = alongAxis(touch.location);
        // A touch that catches moving content is a drag at once, without the slop.
        if (isRushing()) {
            beginDrag();
        }
    }
    if (_drag.touchId != touch.id) {
        return false;
    }
    if (event == TouchEvent::Moved) {
        follow(touch);
    } else if (event != TouchEvent::Began) {
        _drag.touchId.reset();
        // Cleared before the call, so `isDragging()` is already false inside `onDragEnded`. A
        // cancelled touch ends with speed 0.
        if (std::exchange(_drag.isActive, false)) {
            onDragEnded(event == TouchEvent::Ended ? _drag.pointsPerSecond : 0);
        }
    }
    return _drag.isActive;
}

void DragView::beginDrag() {
    _drag.isActive = true;
    onDragBegan();
}

void DragView::follow(const Touch& touch) {
    // Updated before the drag begins too, so `tick` already has a speed when it does.
    _drag.distance = alongAxis(touch.location) - _drag.start;
    if (!_drag.isActive && std::abs(_drag.distance) > kSlopPoints && canDrag()) {
        beginDrag();
    }
    if (_drag.isActive) {
        onDragMoved(_drag.distance);
    }
}

void DragView::tick(float seconds) {
    if (_drag.touchId && seconds > 0) {
        const float speed = (_drag.distance - std::exchange(_drag.distanceAtLastFrame, _drag.distance)) / seconds;
        // The old speed's weight depends on the frame's length: a frame of 1/60 second keeps about
        // 72 percent of it.
        _drag.pointsPerSecond = mix(speed, _drag.pointsPerSecond, std::exp(-seconds / kSpeedMemorySeconds));
    }
    if (!_drag.isActive) {
        glide(seconds);
    }
}

}  // namespace engine
