/*
 * Drives a list of ten rows with simulated fingers and checks where it comes to rest and which
 * rows heard the touch. Rows are copies of one template whose callback records tag and event, so a
 * single vector shows the order across all rows. Time moves on only through the test's own calls,
 * which decides whether a lifted finger throws the list or leaves it at rest.
 */
#include "engine/input/TouchDispatcher.h"
#include "engine/widgets/ListView.h"
#include "engine/widgets/Lookup.h"
#include "support/platform/EngineTest.h"

namespace engine {
namespace {

using enum TouchEvent;
using testing::ElementsAre;
using testing::Pair;

/// A list over x 100..300 and y 100..400 that shows three of its ten rows.
class ListViewTest : public support::EngineTest {
protected:
    ListViewTest() : list(add(ListView::create(), {100, 100})) {
        list->setContentSize({200, 300});
        const auto row = Panel::create();
        row->setContentSize({180, 100});
        row->setBackgroundColor(kRed);
        // Set on the template before any row is made: the rows take the callback over and differ
        // only in the tag they get below.
        row->setTouchCallback(
            [this](Widget* sender, TouchEvent event) { events.emplace_back(sender->getTag(), event); });
        list->setItemTemplate(row);
        for (int index = 0; index < 10; ++index) {
            list->pushBackTemplateItem()->setTag(index);
        }
    }

    static TouchDispatcher& touches() { return director().getTouchDispatcher(); }

    ListView* list;
    std::vector<std::pair<int, TouchEvent>> events;
};

TEST_F(ListViewTest, RowsRunFromTheTopAndAreCutAtTheEdgeForEyeAndFinger) {
    tap({200, 350});
    // Row 3 would lie at y 0..100, below the list's lower edge, so this tap must reach nothing.
    tap({200, 50});
    draw();

    EXPECT_THAT(events, ElementsAre(Pair(0, Began), Pair(0, Ended)));
    EXPECT_EQ(countPixels({0, 0, 400, 500}, kRed), 180 * 300);
}

TEST_F(ListViewTest, ADragOnARowCancelsItsTouchAndScrolls) {
    int scrolls = 0;
    list->setScrollListener([&scrolls] { ++scrolls; });
    touches().touchBegan(0, {200, 150});
    // Five points are still within a press and reach the row as Moved; the next move makes it a
    // scroll and cancels the row's touch.
    touches().touchMoved(0, {200, 155});
    touches().touchMoved(0, {200, 350});
    // Resting lets the speed die away, so the offset stays at the finger's own 350 - 150 = 200
    // points.
    advance(0.5f);
    touches().touchEnded(0, {200, 350});
    advance(1);

    EXPECT_THAT(events, ElementsAre(Pair(2, Began), Pair(2, Moved), Pair(2, Canceled)));
    EXPECT_NEAR(list->getScrollOffset(), 200, 1);
    EXPECT_GT(scrolls, 0);
}

TEST_F(ListViewTest, AThrowGlidesOnAndATouchCatchesItWithoutPressingARow) {
    drag({200, 150}, {200, 300});
    advance(0.1f);
    // The finger moved only 150 points, so an offset above 200 can come only from the glide.
    const float caughtAt = list->getScrollOffset();
    events.clear();
    tap({200, 250});
    advance(1);

    EXPECT_GT(caughtAt, 200);
    EXPECT_EQ(list->getScrollOffset(), caughtAt);
    EXPECT_THAT(events, testing::IsEmpty());
}

TEST_F(ListViewTest, ScrollsToAnItemOrAnEndAndClosesUpWhenRowsLeave) {
    list->scrollToItem(5);
    // The middle of the three visible rows lies at y 200..300, so the item scrolled to is centred
    // rather than put at the top.
    tap({200, 250});
    EXPECT_EQ(events.back(), std::pair(5, Ended));

    list->scrollToBottom(1);
    advance(0.2f);
    EXPECT_LT(list->getScrollOffset(), 700);
    advance(1);
    // Ten rows of 100 less the visible 300 give the largest offset, 700.
    EXPECT_EQ(list->getScrollOffset(), 700);

    list->getItem(9)->removeFromParent();
    list->getItem(8)->setVisible(false);
    // The list closes the gaps with the next frame; eight rows then remain, and row 7 is the
    // lowest.
    advance(support::kFrameSeconds);
    tap({200, 150});
    EXPECT_EQ(events.back(), std::pair(7, Ended));
}

TEST_F(ListViewTest, StillScrollsAfterItWasRefilledUnderAFinger) {
    touches().touchBegan(1, {200, 150});
    touches().touchMoved(1, {200, 200});
    // Takes the rows away while finger 1 still holds one of them; the later drag must not find the
    // list stuck in that touch.
    list->removeAllChildren();
    advance(0.1f);
    touches().touchEnded(1, {200, 200});
    EXPECT_EQ(list->getItemCount(), 0);

    for (int index = 0; index < 10; ++index) {
        list->pushBackTemplateItem();
    }
    drag({200, 150}, {200, 300});
    EXPECT_GE(list->getScrollOffset(), 150);
}

TEST_F(ListViewTest, ACloneHasRowsOfItsOwnAndCanRunSideways) {
    ListView* copy = add(cloneOf(*list), {500, 100});
    copy->setDirection(Axis::Horizontal);
    copy->removeItem(0);
    // Moves by 180 points, the width of one row, which brings item 1 to the left edge at x 500.
    // The position is read before another frame passes, so no glide is added.
    drag({690, 250}, {510, 250});

    EXPECT_EQ(list->getItemCount(), 10);
    EXPECT_EQ(copy->getItem(1)->getWorldBoundingBox(), Rect(500, 200, 180, 100));
}

}  // namespace
}  // namespace engine
