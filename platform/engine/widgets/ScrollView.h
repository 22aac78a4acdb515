#pragma once

#include "engine/widgets/DragView.h"

namespace engine {

/// A window onto a larger inner container, which is the parent of whatever is added to the view. A thin bar shows
/// where the window is while there is more than fits. The start is the top, or the left of a horizontal view.
class ScrollView : public DragView {
public:
    static Ref<ScrollView> create();
    ScrollView();

    void setDirection(Axis axis);
    void setContentSize(Size size) override;

    Widget* getInnerContainer();
    /// Never smaller than the view. A change keeps the distance scrolled from the start, as far as it can.
    Size getInnerContainerSize() const;
    void setInnerContainerSize(Size size);

    /// From the start, in points.
    float getScrollOffset() const { return _offset; }
    float getMaxScrollOffset() const;
    /// Without a duration these jump. An attenuated move slows down towards its end.
    void scrollTo(float offset, float seconds = 0, bool attenuated = true);
    void scrollToTop(float seconds = 0, bool attenuated = true);
    void scrollToBottom(float seconds = 0, bool attenuated = true);
    /// Is called whenever the content has moved.
    void setScrollListener(std::function<void()> listener) { _scrollListener = std::move(listener); }

protected:
    Ref<Node> cloneSelf() const override;
    void cloneChildrenInto(Node& copy) const override;
    void attachChild(Ref<Node> child) override;
    void onChildRemoved(Node& child) override;

    bool canDrag() const override;
    bool isRushing() const override;
    void onDragBegan() override;
    void onDragMoved(float distanceSinceBegan) override;
    void onDragEnded(float pointsPerSecond) override;
    void glide(float seconds) override;

    /// The children of the inner container.
    const std::vector<Ref<Node>>& getContent() const;

private:
    /// Owned through the tree. A clone, and a view whose children were all removed, makes new ones.
    struct Inner {
        Inner() = default;
        Inner(const Inner&) {}

        Widget* container = nullptr;
        Panel* bar = nullptr;
    };

    struct Move {
        float from = 0;
        float to = 0;
        float seconds = 0;
        float elapsedSeconds = 0;
        bool isAttenuated = true;
    };

    float lengthOf(Size size) const;
    float towardsEnd(float alongAxis) const;
    void setOffset(float offset);
    void arrange();
    void placeBar();

    Inner _inner;
    Size _innerSize;
    float _offset = 0;
    float _offsetAtDragStart = 0;
    float _pointsPerSecond = 0;
    std::optional<Move> _move;
    std::function<void()> _scrollListener;
};

}  // namespace engine
