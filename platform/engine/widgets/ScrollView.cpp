/*
 * Scrolls content by sliding an inner container, built on first use, behind the view and moving a
 * bar to match. Drags, jumps, timed moves and the glide after a release pass their new offset to
 * setOffset(); arrange() then clamps it and derives the positions of both nodes from it. Changes
 * of size or direction go straight to arrange(). In glide(), a timed move comes before any speed
 * left over from a drag.
 */
#include "engine/widgets/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/actions/Easing.h"

namespace engine {
namespace {

constexpr float kFrictionPerSecond = 3.5f;
constexpr float kRestingPointsPerSecond = 15;
constexpr float kRushingPointsPerSecond = 250;

constexpr Color kBarColor{140, 140, 175, 170};
constexpr float kBarThickness = 5;
constexpr float kShortestBar = 30;

}  // namespace

Ref<ScrollView> ScrollView::create() {
    return makeRef<ScrollView>();
}

ScrollView::ScrollView() : DragView(Axis::Vertical) {}

Ref<Node> ScrollView::cloneSelf() const {
    return makeRef<ScrollView>(*this);
}

void ScrollView::cloneChildrenInto(Node& copy) const {
    // The container and the bar are not cloned themselves; the copy builds its own pair when the
    // first child reaches its attachChild().
    for (const auto& child : getContent()) {
        copy.addChild(child->clone());
    }
}

Widget* ScrollView::getInnerContainer() {
    if (!_inner.container) {
        const auto container = Widget::create();
        const auto bar = Panel::create();
        bar->setBackgroundColor(kBarColor);
        _inner.container = container;
        _inner.bar = bar;
        // The base version is needed here, because this class's attachChild() would add the
        // container to itself.
        DragView::attachChild(container);
        DragView::attachChild(bar);
        arrange();
    }
    return _inner.container;
}

const std::vector<Ref<Node>>& ScrollView::getContent() const {
    return _inner.container ? _inner.container->getChildren() : getChildren();
}

void ScrollView::attachChild(Ref<Node> child) {
    getInnerContainer()->addChild(std::move(child));
}

void ScrollView::onChildRemoved(Node&) {
    // The container and the bar are the only children, and they go together.
    _inner.container = nullptr;
    _inner.bar = nullptr;
    removeAllChildren();
}

void ScrollView::setDirection(Axis axis) {
    setAxis(axis);
    arrange();
}

void ScrollView::setContentSize(Size size) {
    DragView::setContentSize(size);
    arrange();
}

Size ScrollView::getInnerContainerSize() const {
    const Size view = getContentSize();
    return {std::max(view.width, _innerSize.width), std::max(view.height, _innerSize.height)};
}

void ScrollView::setInnerContainerSize(Size size) {
    _innerSize = size;
    arrange();
}

float ScrollView::lengthOf(Size size) const {
    return getAxis() == Axis::Horizontal ? size.width : size.height;
}

float ScrollView::towardsEnd(float alongAxis) const {
    return getAxis() == Axis::Horizontal ? -alongAxis : alongAxis;
}

float ScrollView::getMaxScrollOffset() const {
    // Not negative, because the inner size is at least the view's. The clamps on the offset rely
    // on this, since std::clamp needs bounds in order.
    return lengthOf(getInnerContainerSize()) - lengthOf(getContentSize());
}

void ScrollView::scrollTo(float offset, float seconds, bool attenuated) {
    _pointsPerSecond = 0;
    _move.reset();
    if (seconds > 0) {
        _move = Move{_offset, std::clamp(offset, 0.0f, getMaxScrollOffset()), seconds, 0, attenuated};
    } else {
        setOffset(offset);
    }
}

void ScrollView::scrollToTop(float seconds, bool attenuated) {
    scrollTo(0, seconds, attenuated);
}

void ScrollView::scrollToBottom(float seconds, bool attenuated) {
    scrollTo(getMaxScrollOffset(), seconds, attenuated);
}

void ScrollView::setOffset(float offset) {
    // The raw value is stored and arrange() clamps it, so pushing on against an end leaves the
    // offset equal to before and the listener is not called.
    const float before = std::exchange(_offset, offset);
    arrange();
    if (const auto listener = _scrollListener; listener && _offset != before) {
        listener();
    }
}

void ScrollView::arrange() {
    _offset = std::clamp(_offset, 0.0f, getMaxScrollOffset());
    if (!_inner.container) {
        return;
    }
    const Size inner = getInnerContainerSize();
    // Positions count from the bottom: a view 300 high with 1000 of content starts at y = -700 and
    // reaches 0 at the full offset of 700.
    const Vec2 atStart(0, getContentSize().height - inner.height);
    _inner.container->setContentSize(inner);
    _inner.container->setPosition(atStart + (getAxis() == Axis::Horizontal ? Vec2(-_offset, 0) : Vec2(0, _offset)));
    placeBar();
}

void ScrollView::placeBar() {
    _inner.bar->setVisible(canDrag());
    // Leaving here also keeps the maximum offset from being zero in the division below.
    if (!canDrag()) {
        return;
    }
    const Size view = getContentSize();
    const float track = lengthOf(view);
    // The bar takes the share of the track that the view takes of the content: 300 * 300 / 1000 =
    // 90. At offset 350 of 700 it starts at (300 - 90) / 2 = 105.
    const float length = std::max(kShortestBar, track * track / lengthOf(getInnerContainerSize()));
    const float start = (track - length) * _offset / getMaxScrollOffset();
    const Rect bar = getAxis() == Axis::Horizontal
                         ? Rect(start, 0, length, kBarThickness)
                         : Rect(view.width - kBarThickness, track - start - length, kBarThickness, length);
    _inner.bar->setPosition(bar.origin);
    _inner.bar->setContentSize(bar.size);
}

bool ScrollView::canDrag() const {
    return getMaxScrollOffset() >= 1;
}

bool ScrollView::isRushing() const {
    return std::abs(_pointsPerSecond) > kRushingPointsPerSecond;
}

void ScrollView::onDragBegan() {
    // Moving to the present offset without a duration stops a timed move or a glide under the
    // finger.
    scrollTo(_offset);
    _offsetAtDragStart = _offset;
}

void ScrollView::onDragMoved(float distanceSinceBegan) {
    // Counted from the start of the drag, not from the last offset: from 650 of 700, a drag of 100
    // stops at 700, and coming back to 40 gives 690.
    setOffset(_offsetAtDragStart + towardsEnd(distanceSinceBegan));
}

void ScrollView::onDragEnded(float pointsPerSecond) {
    _pointsPerSecond = towardsEnd(pointsPerSecond);
}

void ScrollView::glide(float seconds) {
    if (_move) {
        _move->elapsedSeconds += seconds;
        const float progress = std::min(1.0f, _move->elapsedSeconds / _move->seconds);
        const float offset =
            mix(_move->from, _move->to, ease(_move->isAttenuated ? Easing::QuintOut : Easing::Linear, progress));
        // Cleared before setOffset(), so that a listener can start another move without having it
        // wiped here.
        if (progress >= 1) {
            _move.reset();
        }
        setOffset(offset);
    } else if (_pointsPerSecond != 0) {
        const float remaining = _pointsPerSecond * std::exp(-kFrictionPerSecond * seconds);
        // The exact distance under exponential friction, so the frame rate does not change the
        // path. From 700 points per second, 0.1 seconds leave about 493 and move (700 - 493) /
        // 3.5, or about 59 points.
        const float offset = _offset + (_pointsPerSecond - remaining) / kFrictionPerSecond;
        const bool stops =
            std::abs(remaining) < kRestingPointsPerSecond || offset <= 0 || offset >= getMaxScrollOffset();
        _pointsPerSecond = stops ? 0 : remaining;
        setOffset(offset);
    }
}

}  // namespace engine
