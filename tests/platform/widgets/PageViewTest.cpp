/*
 * Checks when a drag turns a page, which events it reports, and how pages are placed and scaled
 * around the centre. Pages are 300 points wide by default, and the tests move them either by a
 * slide that rests before lifting, where distance alone counts, or by a drag of chosen speed. The
 * fixture's helpers act on whatever view its member points to and collect events and clicks, which
 * the tests compare in order. Many cases run with an empty marker page at the end, which takes up
 * an index but is not turned to like the others.
 */
#include "engine/input/TouchDispatcher.h"
#include "engine/widgets/Lookup.h"
#include "engine/widgets/PageView.h"
#include "support/platform/EngineTest.h"

namespace engine {
namespace {

using enum PageEvent;
using support::isNear;
using testing::ElementsAre;

// The centre of the view: 400 + 300 / 2 and 200 + 200 / 2.
constexpr Vec2 kMiddle{550, 300};
constexpr float kPageWidth = 300;

class PageViewTest : public support::EngineTest {
protected:
    PageViewTest() : view(add(PageView::create(), {400, 200})) {
        view->setContentSize({kPageWidth, 200});
        view->setEventListener([this](PageView*, PageEvent event) { events.push_back(event); });
    }

    // Adds pages that hold a child and report their index when clicked, then, if asked, a marker
    // without a child. The count leaves the marker out: addPages(3) gives four pages, with the
    // marker at index 3.
    void addPages(int count, bool withMarker = true) {
        for (int index = 0; index < count; ++index) {
            const auto page = Widget::create();
            page->addChild(Widget::create());
            page->setClickCallback([this, index] { clicked.push_back(index); });
            view->addPage(page);
        }
        if (withMarker) {
            view->addPage(Widget::create());
        }
    }

    /// Rests before lifting, so that nothing is thrown, and waits for the snap.
    void slide(float distance) {
        TouchDispatcher& touches = director().getTouchDispatcher();
        touches.touchBegan(0, kMiddle);
        touches.touchMoved(0, kMiddle + Vec2(distance, 0));
        advance(0.6f);
        touches.touchEnded(0, kMiddle + Vec2(distance, 0));
        advance(1);
    }

    Vec2 middleOf(int index) const { return view->getPage(index)->getWorldBoundingBox().center(); }

    PageView* view;
    std::vector<PageEvent> events;
    std::vector<int> clicked;
};

TEST_F(PageViewTest, ADragTurnsPastTheThresholdAndReportsEachEventOnce) {
    addPages(3);
    // 60 of 300 points is a fifth of a page and too little to turn, yet the spring back also ends
    // with TurnFinished.
    slide(-60);
    EXPECT_EQ(view->getCurrentPageIndex(), 0);
    EXPECT_THAT(events, ElementsAre(TouchBegan, Moving, TurnFinished));

    view->setUsingCustomScrollThreshold(true);
    // Lowers the limit to 300 / 6 = 50 points, so that the same slide of 60 now turns.
    view->setCustomScrollThreshold(kPageWidth / 6);
    slide(-60);
    EXPECT_EQ(view->getCurrentPageIndex(), 1);
    EXPECT_THAT(middleOf(1), isNear(kMiddle));

    events.clear();
    tap(kMiddle);
    EXPECT_THAT(clicked, ElementsAre(1));
    EXPECT_THAT(events, testing::IsEmpty());
}

TEST_F(PageViewTest, AViewWithAThresholdOfItsOwnTurnsByDistanceAloneHoweverQuick) {
    addPages(3);
    view->setUsingCustomScrollThreshold(true);
    view->setCustomScrollThreshold(kPageWidth / 6);
    struct Case {
        float distance;
        int moves;
        int page;
    };
    // The cases share one view, so the expected pages add up: 30 and 45 points stay below 50 and
    // leave page 0, then each 55 turns one page on, whether made in one move or in eight.
    for (const Case each : {Case{30, 1, 0}, Case{45, 2, 0}, Case{55, 1, 1}, Case{55, 8, 2}}) {
        drag(kMiddle, kMiddle - Vec2(each.distance, 0), each.moves);
        advance(1);
        EXPECT_EQ(view->getCurrentPageIndex(), each.page) << each.distance << " points in " << each.moves << " moves";
    }
}

TEST_F(PageViewTest, AShortFlickTurnsAndCatchingThePagesContinuesThatTurn) {
    addPages(4);
    drag(kMiddle, kMiddle - Vec2(60, 0), 3);
    // Short enough for the turn to page 1 to be still under way. The slide then catches it and
    // goes one page further, to page 2, and because nothing came to rest in between, there is only
    // one TurnFinished.
    advance(0.2f);
    slide(-kPageWidth);

    EXPECT_EQ(view->getCurrentPageIndex(), 2);
    EXPECT_THAT(events, ElementsAre(TouchBegan, Moving, TurnFinished));
}

TEST_F(PageViewTest, ADragPastAQuarterOrAFlickTurnsOnePageAndASlowShortOneSpringsBack) {
    struct Look {
        float spacing;
        PageView::SideSizeChange sizeChange;
        float centerScale;
        float sideScale;
    };
    struct Case {
        float shareOfSpacing;
        float pointsPerSecond;
        int turned;
    };
    // Has neighbours on both sides, so a turn either way gives 1 or 3 and never wraps round.
    constexpr int kStartPage = 2;
    // The hub's look and the challenge chapters' look, whose spacing shrinks with their pages.
    for (const Look look : {Look{356, PageView::SideSizeChange::KeepSpacing, 1, 0.8f},
                            Look{560, PageView::SideSizeChange::ScaleSpacing, 0.8f, 0.75f}}) {
        view->removeAllPages();
        addPages(5);
        view->setCycleEnabled(true);
        view->setPageSpacing(look.spacing);
        view->setSideSizeChange(look.sizeChange);
        view->setCenterWidget(look.centerScale);
        view->setSideWidget(255, look.sideScale);
        // The distance that really separates two pages, on which the shares below are based. When
        // spacing scales, it shrinks with the mean of both scales: 560 * (0.8 + 0.75) / 2 = 434.
        const float spacing = look.sizeChange == PageView::SideSizeChange::ScaleSpacing
                                  ? look.spacing * (look.centerScale + look.sideScale) / 2
                                  : look.spacing;
        // Slow drags are decided by distance: 0.22 of the spacing springs back and 0.28 turns. A
        // quick one turns from as little as 0.11 at 800 points a second. One page is the most in
        // any case, even for 2.2 spacings at 2000.
        for (const Case each : {Case{0.15f, 60, 0}, Case{0.22f, 200, 0}, Case{0.3f, 50, 1}, Case{0.28f, 200, 1},
                                Case{0.48f, 280, 1}, Case{1.26f, 300, 1}, Case{1.26f, 1500, 1}, Case{2, 350, 1},
                                Case{2.2f, 2000, 1}, Case{0.11f, 800, 1}, Case{0.17f, 600, 1}}) {
            for (const int direction : {1, -1}) {
                view->scrollToPage(kStartPage);
                const float distance = each.shareOfSpacing * spacing;
                // Speed is set through the number of moves, one for each frame the drag should
                // last: 0.3 * 356 = 107 points at 50 a second take about 2.1 seconds. At least one
                // move is needed, and 1L matches the long that lround returns.
                const auto moves = std::max(1L, std::lround(distance / each.pointsPerSecond / support::kFrameSeconds));
                drag(kMiddle, kMiddle - Vec2(static_cast<float>(direction) * distance, 0), static_cast<int>(moves));
                advance(1);
                EXPECT_EQ(view->getCurrentPageIndex(), kStartPage + direction * each.turned)
                    << distance << " points at " << each.pointsPerSecond << " points a second, towards " << direction
                    << ", spacing " << spacing;
                EXPECT_THAT(middleOf(view->getCurrentPageIndex()), isNear(kMiddle));
            }
        }
    }
}

TEST_F(PageViewTest, CyclingGoesRoundBothWaysAndSkipsTheMarker) {
    addPages(3);
    view->setCycleEnabled(true);
    // With cycling, the last real page stands directly left of page 0, and the marker at index 3
    // gets no place between them.
    EXPECT_THAT(middleOf(2), isNear(kMiddle - Vec2(kPageWidth, 0)));

    slide(200);
    EXPECT_EQ(view->getCurrentPageIndex(), 2);
    slide(-200);
    EXPECT_EQ(view->getCurrentPageIndex(), 0);
    // Asks for the marker itself, which must not become current while cycling.
    view->scrollToPage(3);
    EXPECT_EQ(view->getCurrentPageIndex(), 0);
}

TEST_F(PageViewTest, TheMarkerIsCurrentOnlyAloneOrWhenAskedForWithoutCycling) {
    // Adds nothing but the marker, which then has to serve as the current page.
    addPages(0);
    view->setCycleEnabled(true);
    slide(-200);
    EXPECT_EQ(view->getCurrentPage(), view->getPage(0));

    view->removeAllPages();
    EXPECT_EQ(view->getCurrentPage(), nullptr);
    view->setCycleEnabled(false);
    addPages(2);
    // Three page widths would reach past the marker, but a drag stops at the last real page, index
    // 1.
    slide(-3 * kPageWidth);
    EXPECT_EQ(view->getCurrentPageIndex(), 1);
    view->scrollToPage(2);
    EXPECT_EQ(view->getCurrentPageIndex(), 2);
    slide(200);
    EXPECT_EQ(view->getCurrentPageIndex(), 1);
}

TEST_F(PageViewTest, ScrollingReportsWithinTheCallAndMayBeRepeatedByTheListener) {
    addPages(4);
    std::vector<int> turnedTo;
    // Replaces the fixture's listener. The size check lets only the first report scroll again;
    // that nested call reports page 3 before the outer one returns.
    view->setEventListener([&turnedTo](PageView* sender, PageEvent) {
        turnedTo.push_back(sender->getCurrentPageIndex());
        if (turnedTo.size() == 1) {
            sender->scrollToPage(3);
        }
    });
    view->scrollToPage(1);
    // No page has this index, so the call neither moves the view nor adds a third report.
    view->scrollToPage(17);

    EXPECT_THAT(turnedTo, ElementsAre(1, 3));
    EXPECT_THAT(middleOf(3), isNear(kMiddle));
}

TEST_F(PageViewTest, PagesBlendFromTheCentreLookToTheSideLook) {
    addPages(5);
    view->setCycleEnabled(true);
    view->setCenterWidget(1.4f);
    view->setSideWidget(155, 1);
    // The last child is drawn on top, so the centre page has to come last for its enlarged edges
    // to cover its neighbours.
    EXPECT_EQ(view->getChildren().back(), view->getPage(0));
    EXPECT_FLOAT_EQ(view->getPage(0)->getScale(), 1.4f);
    EXPECT_EQ(view->getPage(4)->getOpacity(), 155);

    // The finger stays down half a page along, so page 1 is midway between both looks: scale (1.4
    // + 1) / 2 = 1.2 and opacity (255 + 155) / 2 = 205.
    director().getTouchDispatcher().touchBegan(0, kMiddle);
    director().getTouchDispatcher().touchMoved(0, kMiddle - Vec2(kPageWidth / 2, 0));
    EXPECT_FLOAT_EQ(view->getPage(1)->getScale(), 1.2f);
    EXPECT_EQ(view->getPage(1)->getOpacity(), 205);
    EXPECT_THAT(middleOf(1), isNear(kMiddle + Vec2(kPageWidth / 2, 0)));
}

TEST_F(PageViewTest, WithoutAMarkerOrClippingAllPagesStandInARowAlsoInAClone) {
    addPages(3, false);
    view->setClippingEnabled(false);
    // Keeps the original alive once the member points to the clone, so that it can still be taken
    // off the scene and cannot catch the clone's touches.
    const Ref<PageView> original = view;
    view = add(cloneOf(*original), {400, 200});
    original->removeFromParent();

    // x 1050 lies on page 2, which covers 1000..1300, far outside the view's own 400..700; it can
    // be hit because clipping is off.
    tap(kMiddle + Vec2(2 * kPageWidth - 100, 0));
    EXPECT_THAT(clicked, ElementsAre(2));
    // Even two page widths turn only one page.
    slide(-2 * kPageWidth);
    EXPECT_EQ(view->getCurrentPageIndex(), 1);
    slide(-kPageWidth);
    EXPECT_EQ(view->getCurrentPageIndex(), 2);
}

}  // namespace
}  // namespace engine
