/*
 * Moves a row of pages past the middle of the view. `_position` drives everything: a drag shifts
 * it, the release picks `_snapTarget`, `glide` eases towards that target, and `restOn` settles on
 * a whole page and updates `_currentIndex`. After each change `doCustomLayout` works out every
 * page's distance from `_position`, and `placePage` turns it into place, scale, opacity and z
 * order. `_pages` only borrows its widgets, so `attachChild` and `onChildRemoved` must keep it in
 * step with the tree.
 */
#include "engine/widgets/PageView.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

/// Of the spacing, which is a page's width with its gap.
constexpr float kDefaultThresholdShare = 0.25f;
/// A finger that leaves this fast turns the page however short its drag.
constexpr float kFlickPointsPerSecond = 400;
/// Of a drag beyond the first or last page, the pages follow this share, and no further than this many pages.
constexpr float kOverdrag = 0.25f;
constexpr float kSnapRatePerSecond = 12;
// The easing alone would only creep ever closer to its target; this least speed makes it arrive.
constexpr float kSlowestSnapPagesPerSecond = 0.5f;
// More than one z order per page tells fractions of a page apart: of 5 pages, one in the middle
// gets 20 and one half a page away 18.
constexpr float kZOrdersPerPage = 4;

int nearest(float position) {
    return static_cast<int>(std::lround(position));
}

}  // namespace

Ref<PageView> PageView::create() {
    return makeRef<PageView>();
}

PageView::PageView() : DragView(Axis::Horizontal) {}

Ref<Node> PageView::cloneSelf() const {
    return makeRef<PageView>(*this);
}

void PageView::cloneChildrenInto(Node& copy) const {
    for (const Widget* page : _pages.widgets) {
        copy.addChild(page->clone());
    }
    // The copied fields may describe a turn under way, so the clone is brought to rest, once its
    // pages exist for the index to be clamped against.
    static_cast<PageView&>(copy).restOn(_currentIndex);
}

Widget* PageView::getPage(int index) const {
    return index >= 0 && index < getPageCount() ? _pages.widgets[index] : nullptr;
}

void PageView::attachChild(Ref<Node> child) {
    DragView::attachChild(child);
    auto* page = dynamic_cast<Widget*>(child.get());
    if (!page || page->getParent() != this) {
        return;
    }
    if (page->getContentSize().isEmpty()) {
        page->setContentSize(getContentSize());
    }
    _pages.widgets.push_back(page);
    doCustomLayout();
}

void PageView::onChildRemoved(Node& child) {
    const auto found = std::ranges::find(_pages.widgets, &child);
    if (found == _pages.widgets.end()) {
        return;
    }
    const bool wasBeforeCurrent = found - _pages.widgets.begin() < _currentIndex;
    _pages.widgets.erase(found);
    // Removing page 1 while page 3 is current makes the index 2, so the same widget stays current.
    // If the last page was current and goes, the new last one takes over.
    restOn(std::min(_currentIndex - (wasBeforeCurrent ? 1 : 0), std::max(0, countWithoutMarker() - 1)));
}

int PageView::countWithoutMarker() const {
    const bool hasMarker = !_pages.widgets.empty() && _pages.widgets.back()->getChildren().empty();
    return getPageCount() - (hasMarker ? 1 : 0);
}

bool PageView::goesRound() const {
    return _cycles && countWithoutMarker() > 0;
}

float PageView::spacing() const {
    const float plain = _spacing > 0 ? _spacing : getContentSize().width;
    // Neighbours are half a middle page and half a side page apart, hence the average: scales 1
    // and 0.5 at a width of 400 give 300.
    const float factor = _sideSizeChange == SideSizeChange::ScaleSpacing ? (_centerScale + _sideScale) / 2 : 1;
    // `onDragMoved` divides by this, so it must not reach zero.
    return std::max(1.0f, plain * factor);
}

void PageView::setCycleEnabled(bool enabled) {
    _cycles = enabled;
    restOn(_currentIndex);
}

void PageView::setCenterWidget(float scale) {
    _centerScale = scale;
    doCustomLayout();
}

void PageView::setSideWidget(float opacity, float scale) {
    _sideOpacity = opacity;
    _sideScale = scale;
    doCustomLayout();
}

void PageView::setSideSizeChange(SideSizeChange mode) {
    _sideSizeChange = mode;
    doCustomLayout();
}

void PageView::setPageSpacing(float spacing) {
    _spacing = spacing;
    doCustomLayout();
}

void PageView::setContentSize(Size size) {
    DragView::setContentSize(size);
    doCustomLayout();
}

void PageView::doCustomLayout() {
    const int ringCount = goesRound() ? countWithoutMarker() : 0;
    const auto ring = static_cast<float>(ringCount);
    for (int index = 0; index < getPageCount(); ++index) {
        float distance = static_cast<float>(index) - _position;
        float visibility = 1;
        if (index < ringCount) {
            // Takes the shorter way round: of 5 pages at position 0, page 4 gets -1 instead of 4
            // and stands to the left.
            distance = std::remainder(distance, ring);
            // A page fades out where it jumps from one end of the row to the other, unless it is the only neighbour.
            visibility = ringCount > 2 ? std::min(1.0f, ring - 2 * std::abs(distance)) : 1;
        } else if (ringCount > 0) {
            // Only the end marker gets here while cycling; it is moved out of the ring and made
            // fully transparent.
            distance = ring;
            visibility = 0;
        }
        placePage(*_pages.widgets[index], distance, visibility);
    }
}

void PageView::placePage(Widget& page, float distance, float visibility) {
    const float sideness = std::min(1.0f, std::abs(distance));
    const float scale = mix(_centerScale, _sideScale, sideness);
    // A position places the anchor point, so the scaled way from the page's middle to its anchor
    // is added to get the middle where it belongs.
    const Vec2 middleToAnchor = page.getAnchorPointInPoints() - page.getContentSize().center();
    page.setScale(scale);
    page.setPosition(getContentSize().center() + Vec2(distance * spacing(), 0) + middleToAnchor * scale);
    page.setOpacity(nearest(mix<float>(kOpaque, _sideOpacity, sideness) * visibility));
    // Nearer pages lie on top, and all of them over the view's own background.
    page.setLocalZOrder(
        std::max(0, nearest((static_cast<float>(getPageCount()) - std::abs(distance)) * kZOrdersPerPage)));
    if (const PageCallback callback = _pageCallback) {
        callback(&page, distance);
    }
}

bool PageView::hitTest(Vec2 world) const {
    const auto isOnPage = [world](const Widget* page) {
        return page->isVisible() && !page->getChildren().empty() && page->containsWorldPoint(world);
    };
    // Side pages may reach beyond the view's own bounds, and a touch on them counts as long as
    // they are visible and have children.
    return DragView::hitTest(world) || std::ranges::any_of(_pages.widgets, isOnPage);
}

void PageView::scrollToPage(int index) {
    if (getPage(index)) {
        restOn(index);
        report(PageEvent::TurnFinished);
    }
}

void PageView::restOn(int index) {
    if (goesRound()) {
        const int count = countWithoutMarker();
        // The remainder of a negative number is negative in C++, so the count is added once more:
        // -1 of 5 pages becomes 4.
        index = (index % count + count) % count;
    }
    _currentIndex = std::clamp(index, 0, std::max(0, getPageCount() - 1));
    _position = _positionAtDragStart = static_cast<float>(_currentIndex);
    _snapTarget.reset();
    doCustomLayout();
}

void PageView::report(PageEvent event) {
    // Keeps the view alive if the listener drops the last other reference to it.
    const Ref<PageView> held = this;
    if (const EventListener listener = _listener) {
        listener(this, event);
    }
}

bool PageView::canDrag() const {
    // The second condition lets a view that rests on its end marker be dragged back to its single
    // page.
    return countWithoutMarker() > 1 || _currentIndex > 0;
}

void PageView::onDragBegan() {
    _positionAtDragStart = _position;
    // Catching the pages before they rest continues the turn that was reported already, from the page it was bound for.
    const std::optional<int> caught = std::exchange(_snapTarget, std::nullopt);
    // A turn from page 2 to 3 that is caught at 2.4 has base 3, where rounding would give 2.
    _dragBase = caught.value_or(nearest(_position));
    if (!caught) {
        report(PageEvent::TouchBegan);
        report(PageEvent::Moving);
    }
}

void PageView::onDragMoved(float distanceSinceBegan) {
    _position = _positionAtDragStart - distanceSinceBegan / spacing();
    if (!goesRound()) {
        // Counting the current page in keeps a drag that starts on the end marker from being
        // treated as overdrag there.
        const auto last = static_cast<float>(std::max(countWithoutMarker() - 1, _currentIndex));
        const float inside = std::clamp(_position, 0.0f, last);
        // With last page 2, a position of 2.6 becomes 2.15. Each move starts again from the drag's
        // beginning, so the damping does not build up.
        _position = inside + std::clamp(_position - inside, -1.0f, 1.0f) * kOverdrag;
    }
    doCustomLayout();
}

void PageView::onDragEnded(float pointsPerSecond) {
    // Positive towards the later pages, which come in from the right.
    const float draggedPoints = (_position - _positionAtDragStart) * spacing();
    const float threshold = _usesThreshold ? _threshold : spacing() * kDefaultThresholdShare;

    // However far or fast, one drag turns one page at most.
    int target = _dragBase;
    // A view with a threshold of its own turns by distance alone.
    if (!_usesThreshold && std::abs(pointsPerSecond) >= kFlickPointsPerSecond) {
        // A finger moving left has negative speed and brings in a later page, while
        // `draggedPoints` is already positive towards later pages.
        target += pointsPerSecond < 0 ? 1 : -1;
    } else if (std::abs(draggedPoints) >= threshold) {
        target += draggedPoints > 0 ? 1 : -1;
    }
    // While cycling the target stays unwrapped, so a turn from page 4 of 5 glides on to 5 instead
    // of back through the row; `restOn` then makes it 0.
    _snapTarget = goesRound() ? target : std::clamp(target, 0, std::max(0, countWithoutMarker() - 1));
}

void PageView::glide(float seconds) {
    if (!_snapTarget) {
        return;
    }
    const float remaining = static_cast<float>(*_snapTarget) - _position;
    const float step = std::max(std::abs(remaining) * (1 - std::exp(-kSnapRatePerSecond * seconds)),
                                kSlowestSnapPagesPerSecond * seconds);
    if (step < std::abs(remaining)) {
        _position += std::copysign(step, remaining);
        doCustomLayout();
    } else {
        // Resting comes first, so the listener sees the new index and may start another jump.
        restOn(*_snapTarget);
        report(PageEvent::TurnFinished);
    }
}

}  // namespace engine
