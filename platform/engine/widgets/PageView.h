#pragma once

#include "engine/widgets/DragView.h"

namespace engine {

/// A drag reports all three, each once: `TouchBegan` and `Moving` when the view takes the touch over, `TurnFinished`
/// when the pages have come to rest. A tap reports nothing.
enum class PageEvent { TouchBegan = 0, Moving = 1, TurnFinished = 2 };

/// A row of pages, the current one in the middle, that follows a drag and snaps to a page; as a carousel, its pages
/// also change in size and opacity and go round. Every child is a page. The view sets a page's position, scale,
/// opacity and z order, and leaves its size and visibility alone.
///
/// A last page without children is an end marker. Drags and cycling skip it; it becomes the current page when it is
/// alone, or through `scrollToPage` with cycling off.
class PageView : public DragView {
public:
    enum class SideSizeChange { KeepSpacing = 0, ScaleSpacing = 1 };
    using EventListener = std::function<void(PageView* sender, PageEvent event)>;
    /// Gets a page after the view has placed it, with its signed distance from the middle in pages.
    using PageCallback = std::function<void(Widget* page, float distance)>;

    static Ref<PageView> create();
    PageView();

    /// In the order they were added.
    std::vector<Widget*> getPages() const { return _pages.widgets; }
    int getPageCount() const { return static_cast<int>(_pages.widgets.size()); }
    /// Null when there is no such page.
    Widget* getPage(int index) const;
    Widget* getCurrentPage() const { return getPage(_currentIndex); }
    /// Changes when a turn has finished.
    int getCurrentPageIndex() const { return _currentIndex; }

    /// A page without a size takes the view's.
    void addPage(Ref<Widget> page) { addChild(std::move(page)); }
    void removePage(Widget* page) { removeChild(page); }
    void removeAllPages() { removeAllChildren(); }

    /// Jumps there and reports `TurnFinished` within the call, also for the current page; the listener may call it
    /// again. An index that names no page does nothing.
    void scrollToPage(int index);
    void setEventListener(EventListener listener) { _listener = std::move(listener); }

    /// The carousel mode: the first page follows the last. Off at first.
    bool isCycleEnabled() const { return _cycles; }
    void setCycleEnabled(bool enabled);
    /// The look of the middle page and of all others (opacity 0..255); pages on their way get what lies between.
    void setCenterWidget(float scale);
    void setSideWidget(float opacity, float scale);
    /// Whether pages move closer together as they shrink.
    void setSideSizeChange(SideSizeChange mode);
    void setAlphaAndSizeCallback(PageCallback callback) { _pageCallback = std::move(callback); }
    /// Between the centres of neighbouring pages; 0 is the view's width.
    void setPageSpacing(float spacing);
    /// How far a drag must go to turn the page, in points, however quick, while it is in use. Otherwise a slow drag
    /// must go a quarter of the spacing, and a quick flick turns the page however short it is. No drag turns more
    /// than one page.
    void setCustomScrollThreshold(float threshold) { _threshold = threshold; }
    void setUsingCustomScrollThreshold(bool inUse) { _usesThreshold = inUse; }

    void setContentSize(Size size) override;
    /// Places the pages anew. Only needed after a page was resized, filled or emptied.
    void doCustomLayout();

protected:
    Ref<Node> cloneSelf() const override;
    void cloneChildrenInto(Node& copy) const override;
    void attachChild(Ref<Node> child) override;
    void onChildRemoved(Node& child) override;
    bool hitTest(Vec2 world) const override;

    bool canDrag() const override;
    bool isRushing() const override { return _snapTarget.has_value(); }
    void onDragBegan() override;
    void onDragMoved(float distanceSinceBegan) override;
    void onDragEnded(float pointsPerSecond) override;
    void glide(float seconds) override;

private:
    /// Owned through the tree, so a clone starts without any.
    struct Pages {
        Pages() = default;
        Pages(const Pages&) {}

        std::vector<Widget*> widgets;
    };

    int countWithoutMarker() const;
    bool goesRound() const;
    float spacing() const;
    void placePage(Widget& page, float distance, float visibility);
    void restOn(int index);
    void report(PageEvent event);

    Pages _pages;
    int _currentIndex = 0;
    /// Which page is in the middle; it has a fraction during a turn, and may leave the row's range while cycling.
    float _position = 0;
    float _positionAtDragStart = 0;
    /// The page that a drag turns away from, or back to.
    int _dragBase = 0;
    std::optional<int> _snapTarget;
    bool _cycles = false;
    float _centerScale = 1;
    float _sideScale = 1;
    float _sideOpacity = kOpaque;
    float _spacing = 0;
    float _threshold = 0;
    bool _usesThreshold = false;
    SideSizeChange _sideSizeChange = SideSizeChange::KeepSpacing;
    EventListener _listener;
    PageCallback _pageCallback;
};

}  // namespace engine
