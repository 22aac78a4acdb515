/*
 * Checks the behaviour that widgets share, such as touch, enabling, cloning and lookup by name,
 * and then the pictures, buttons, texts and bars built on it. Touch tests put recording widgets
 * over the same square and compare the events each one heard. Drawing tests register plain
 * coloured frames under a name in the shared cache, then draw and count pixels of that colour, so
 * no picture files are needed. Names that cannot be found are gathered in a shared report, which
 * tests that provoke such a miss take out and compare.
 */
#include "base/MissingResources.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/LoadingBar.h"
#include "engine/widgets/Lookup.h"
#include "engine/widgets/Panel.h"
#include "support/platform/EngineTest.h"

namespace engine {
namespace {

using enum TouchEvent;
using support::isNear;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr Color kGreen{0, 255, 0};
constexpr Color kBlue{0, 0, 255};
const std::string kFont = "commom/FNT/ARIALN.TTF";

class WidgetTest : public support::EngineTest {
protected:
    /// Covers 100..300 on both axes.
    Widget* addRecorder(std::vector<TouchEvent>& events) {
        Widget* widget = add(Widget::create(), {100, 100});
        widget->setContentSize({200, 200});
        // Holds a reference to the caller's vector, which therefore has to outlive every touch on
        // the widget.
        widget->setTouchCallback([&events](Widget*, TouchEvent event) { events.push_back(event); });
        return widget;
    }

    static void addFrame(const std::string& name, Color color, Size size = {40, 20}) {
        const Image image(static_cast<int>(size.width), static_cast<int>(size.height), color);
        SpriteFrameCache::getInstance().addFrame(name, makeRef<SpriteFrame>(Texture::create(image), Rect({}, size)));
    }

    static TouchDispatcher& touches() { return director().getTouchDispatcher(); }
};

TEST_F(WidgetTest, ATouchEndsOnTheWidgetOrIsCancelledBesideIt) {
    std::vector<TouchEvent> events;
    Widget* widget = addRecorder(events);

    tap({50, 50});
    tap({150, 150});
    // Swapping in an empty list keeps these events out of the next comparison.
    EXPECT_THAT(std::exchange(events, {}), ElementsAre(Began, Ended));

    // A single move gives exactly one Moved, and lifting at x 400, outside 100..300, turns the end
    // into Canceled.
    drag({150, 150}, {400, 150}, 1);
    EXPECT_THAT(events, ElementsAre(Began, Moved, Canceled));
    EXPECT_EQ(widget->getTouchBeganPosition(), Vec2(150, 150));
    EXPECT_EQ(widget->getTouchPosition(), Vec2(400, 150));
}

TEST_F(WidgetTest, TheFrontWidgetSwallowsUnlessItIsToldNotToOrIsDisabled) {
    std::vector<TouchEvent> behind;
    std::vector<TouchEvent> inFront;
    addRecorder(behind);
    // Covers the same square but was added later, so it lies in front and is asked first.
    Widget* front = addRecorder(inFront);

    tap({150, 150});
    EXPECT_THAT(behind, IsEmpty());

    front->setSwallowTouches(false);
    tap({150, 150});
    EXPECT_THAT(behind, ElementsAre(Began, Ended));

    // The widget itself stays enabled; a disabled parent is enough to keep touches from it.
    Widget* disabledParent = add(Widget::create());
    disabledParent->setEnabled(false);
    disabledParent->addChild(front);
    inFront.clear();
    tap({150, 150});
    EXPECT_THAT(inFront, IsEmpty());
}

TEST_F(WidgetTest, ASecondFingerOrAWidgetDisabledUnderTheFirstGivesNoClick) {
    std::vector<TouchEvent> events;
    Widget* widget = addRecorder(events);

    touches().touchBegan(1, {150, 150});
    // The widget already follows finger 1, so a tap beside it adds no events.
    tap({160, 160});
    // Disabling comes before the finger lifts, so the widget hears Canceled where it would have
    // heard Ended.
    widget->setEnabled(false);
    touches().touchEnded(1, {150, 150});

    EXPECT_THAT(events, ElementsAre(Began, Canceled));
}

TEST_F(WidgetTest, ACallbackMayDropItselfAndItsWidgetAndACloneKeepsIt) {
    std::vector<TouchEvent> unused;
    std::vector<std::string> clicked;
    Widget* original = addRecorder(unused);
    // The name is read after the callback has been replaced and its widget removed, so the running
    // call has to keep the captured values alive by itself. Forty letters exceed what common
    // string types store in place, so a name freed too early would be read from released memory.
    original->setTouchCallback([&clicked, name = std::string(40, 'x')](Widget* sender, TouchEvent event) {
        if (event == Ended) {
            sender->setTouchCallback(nullptr);
            sender->removeFromParent();
            clicked.push_back(name);
        }
    });
    // The clone lies over the original with the same callback. Each removes only itself, so two of
    // the three taps below find a widget and the last finds none.
    scene->addChild(original->clone());

    for (int taps = 0; taps < 3; ++taps) {
        tap({150, 150});
        advance(support::kFrameSeconds);
    }
    EXPECT_EQ(clicked.size(), 2u);
}

TEST_F(WidgetTest, LookupsSkipLevelsAndAMissingNodeYieldsAReportedStandIn) {
    const auto root = Widget::create();
    const auto between = Widget::create();
    const auto title = Text::create("", kFont, 20);
    root->setName("root");
    between->setName("box");
    title->setName("title");
    root->addChild(Widget::create());
    root->getChildren()[0]->addChild(between);
    between->addChild(title);

    // "box" is not a direct child of the root, as an unnamed widget lies between; a path needs its
    // names in order but may skip levels.
    EXPECT_EQ(child<Text>(root, "box/title"), title.get());
    EXPECT_EQ(child(root, "root"), root.get());
    // The names are there but in the wrong order. This lookup returns null and, as the next check
    // shows, reports nothing.
    EXPECT_EQ(findChild(root, "title/box"), nullptr);
    EXPECT_THAT(base::takeMissingResources(), IsEmpty());

    Button* standIn = child<Button>(root, "title");
    child<Text>(nullptr, "lost")->setString("harmless");
    advance(0.1f);
    EXPECT_EQ(standIn->getParent(), nullptr);
    // The title was asked for first but is listed last, so the report does not follow the order of
    // the requests.
    EXPECT_THAT(base::takeMissingResources(), ElementsAre("node lost", "node root/title (is of another kind)"));
}

TEST_F(WidgetTest, AnImageFollowsItsPictureUntilItIsGivenASize) {
    addFrame("small", kRed);
    addFrame("large", kGreen, {100, 50});
    ImageView* image = add(ImageView::create("small"), {200, 200});
    image->loadTexture("large", PictureSource::Frame);
    EXPECT_EQ(image->getContentSize(), Size(100, 50));

    // From here on the size is fixed: a new picture is fitted into it and no longer changes it.
    // With its proportions kept, 40 x 20 grows to 200 x 100.
    image->setContentSize({200, 200});
    image->loadTexture("small");
    image->getRenderer()->setKeepsProportions(true);
    draw();
    EXPECT_EQ(countPixels({50, 50, 300, 300}, kRed), 200 * 100);

    // A missing frame clears the old picture instead of leaving it on show, and its name is
    // reported.
    image->loadTexture("absent", PictureSource::Frame);
    draw();
    EXPECT_EQ(countPixels({50, 50, 300, 300}, kRed), 0);
    EXPECT_THAT(base::takeMissingResources(), ElementsAre("frame absent"));
}

TEST_F(WidgetTest, AButtonShowsItsStatesAndStaysHighlightedThroughATap) {
    addFrame("normal", kRed);
    addFrame("pressed", kGreen);
    addFrame("disabled", kBlue);
    Button* button = add(Button::create(), {200, 200});
    button->loadTextures("normal", "pressed", "disabled");
    // Draws first, so that the pixel read at the button's centre shows its present state.
    const auto shown = [this] { return draw(), pixel(200, 200); };

    EXPECT_THAT(shown(), isNear(kRed));
    touches().touchBegan(0, {200, 200});
    EXPECT_THAT(shown(), isNear(kGreen));
    touches().touchEnded(0, {200, 200});
    EXPECT_THAT(shown(), isNear(kRed));

    button->setHighlighted(true);
    // A tap normally ends in the normal look, but a highlight that was set by hand survives it.
    tap({200, 200});
    EXPECT_THAT(shown(), isNear(kGreen));
    // Being disabled takes precedence over the highlight, which is still set.
    button->setEnabled(false);
    EXPECT_THAT(shown(), isNear(kBlue));
    // Without a disabled picture the normal one is shown dimmed, its red between 100 and 200.
    button->loadTextures("normal", "");
    EXPECT_THAT(shown().r, testing::AllOf(testing::Gt(100), testing::Lt(200)));
}

TEST_F(WidgetTest, ATextWrapsThenShrinksToStayInsideItsBox) {
    Text* text = add(Text::create("Short", kFont, 30), {300, 300});
    text->setContentSize({200, 80});
    // The text's box, x 200..400 and y 260..340, with one point to spare on each side for soft
    // glyph edges.
    const Rect box(199, 259, 202, 82);
    struct Case {
        std::string string;
        bool shrinks;
    };
    // Wrapping is tried first, so two lines still fit at full size. The digits offer no place to
    // break and have to shrink, as does the text that needs too many lines.
    for (const Case& each :
         {Case{"Short", false}, Case{"Two lines of plain text", false}, Case{"12345678901234567", true},
          Case{"A description from the catalogue that is far too long for its box", true}}) {
        text->setString(each.string);
        draw();
        EXPECT_EQ(text->getShrinkFactor() < 1, each.shrinks) << each.string;
        EXPECT_GT(countPixels(box, kWhite), 100) << each.string;
        // Equal counts in the wide area and in the box mean that no pixel lies outside the box.
        EXPECT_EQ(countPixels({100, 150, 400, 300}, kWhite), countPixels(box, kWhite)) << each.string;
    }

    // Height 0 leaves the height free: the long text from the last case returns to full size and
    // the box grows with it.
    text->setContentSize({200, 0});
    EXPECT_EQ(text->getShrinkFactor(), 1);
    EXPECT_GT(text->getContentSize().height, 150);
}

TEST_F(WidgetTest, ALoadingBarShowsItsShareAndTellsItsListener) {
    addFrame("bar", kGreen, {200, 10});
    LoadingBar* bar = add(LoadingBar::create(), {200, 200});
    bar->loadTexture("bar");
    std::vector<float> heard;
    bar->setPercentListener([&heard](float percent) { heard.push_back(percent); });

    // Out of range values are brought into 0..100 before the listener hears them: 140 becomes 100
    // and NaN becomes 0.
    for (const float percent : {140.0f, std::nanf(""), 25.0f}) {
        bar->setPercent(percent);
    }
    draw();

    EXPECT_THAT(heard, ElementsAre(100, 0, 25));
    // The bar covers x 100..300, so 25 percent fills 50 points of its width, and 50 * 10 gives 500
    // pixels.
    EXPECT_EQ(countPixels({100, 195, 50, 10}, kGreen), 500);
    EXPECT_EQ(countPixels({150, 195, 150, 10}, kGreen), 0);
}

}  // namespace
}  // namespace engine
