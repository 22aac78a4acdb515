/*
 * Sends touches, keys and system events through the director and checks who hears them, in what
 * order and at which place. Single-touch listeners write their name and the event to a journal,
 * which heard() returns and empties, while a multi-touch listener on the scene collects whole
 * touches. Most tests call the dispatcher or keyboard directly; the last two push SDL events
 * through a window, which adds the conversion from window pixels to design points.
 */
#include <SDL.h>

#include <span>

#include "engine/Application.h"
#include "engine/Window.h"
#include "engine/input/Keyboard.h"
#include "engine/input/TouchDispatcher.h"
#include "support/platform/EngineTest.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class InputTest : public support::EngineTest {
protected:
    TouchListener* listen(const std::string& name, bool swallows, int zOrder = 0) {
        const auto listener = TouchListener::create();
        listener->swallows = swallows;
        // Accepts a touch at any place, so the order of the listeners and swallowing alone decide
        // who hears it.
        listener->onBegan = [this, name](const Touch&) { return _journal.push_back(name + " began"), true; };
        listener->onMoved = [this, name](const Touch&) { _journal.push_back(name + " moved"); };
        listener->onEnded = [this, name](const Touch&) { _journal.push_back(name + " ended"); };
        listener->onCancelled = [this, name](const Touch&) { _journal.push_back(name + " cancelled"); };
        Node* node = add(Node::create());
        node->setLocalZOrder(zOrder);
        node->addTouchListener(listener);
        return listener;
    }

    void listenToAllFingers() {
        const auto listener = MultiTouchListener::create();
        listener->onBegan = listener->onMoved = listener->onEnded = [this](const std::vector<Touch>& touches) {
            fingers.insert(fingers.end(), touches.begin(), touches.end());
        };
        scene->addTouchListener(listener);
    }

    std::vector<std::string> heard() { return std::exchange(_journal, {}); }

    /// Hands the events to the window as SDL would, and lets it read them.
    static void deliver(std::span<SDL_Event> events) {
        for (SDL_Event& event : events) {
            SDL_PushEvent(&event);
        }
        director().getWindow()->pollEvents();
    }

    TouchDispatcher& dispatcher = director().getTouchDispatcher();
    std::vector<Touch> fingers;

private:
    std::vector<std::string> _journal;
};

// Writes text, keys and loss of focus into one string, so that their order can be compared too.
struct Typist : TextReceiver {
    void onText(std::string_view utf8) override { typed += utf8; }
    void onKey(Key key) override { typed += key == Key::Backspace ? "<" : "?"; }
    void onFocusLost() override { typed += "."; }

    std::string typed;
};

TEST_F(InputTest, TouchesGoFrontToBackUntilOneIsSwallowed) {
    listen("front", false, 2);
    TouchListener* back = listen("back", true, -1);
    TouchListener* middle = listen("middle", true);
    listenToAllFingers();
    // The order is front at 2, middle at 0, back at -1. The middle one swallows, so neither back
    // nor the scene's multi-touch listener hears the tap.
    tap({});
    EXPECT_THAT(heard(), ElementsAre("front began", "middle began", "front ended", "middle ended"));
    EXPECT_THAT(fingers, IsEmpty());

    middle->getNode()->setVisible(false);
    // A global z of 1 lifts back above front, whose 2 is local, and as back swallows, front hears
    // nothing.
    back->getNode()->setGlobalZOrder(1);
    tap({});
    EXPECT_THAT(heard(), ElementsAre("back began", "back ended"));
}

TEST_F(InputTest, FingersKeepTheirIdsAndStartLocations) {
    listenToAllFingers();
    dispatcher.touchBegan(3, {10, 10});
    dispatcher.touchBegan(4, {500, 10});
    dispatcher.touchMoved(3, {20, 10});
    // Finger 9 did not go down before, so its move is dropped and four touches are recorded, not
    // five.
    dispatcher.touchMoved(9, {1, 1});
    dispatcher.touchMoved(3, {25, 30});
    ASSERT_EQ(fingers.size(), 4U);
    EXPECT_EQ(fingers[1].id, 4);
    EXPECT_EQ(fingers[3].id, 3);
    EXPECT_EQ(fingers[3].startLocation, Vec2(10, 10));
    // delta runs from the previous location, (20, 10), not from where the finger went down.
    EXPECT_EQ(fingers[3].delta(), Vec2(5, 20));
}

TEST_F(InputTest, AClaimedTouchIsCancelledByCaptureRemovalAndTheBackground) {
    TouchListener* list = listen("list", false);
    TouchListener* button = listen("button", false);
    dispatcher.touchBegan(0, {});
    heard();
    // Capturing leaves the touch to list and cancels button, so the move reaches list alone.
    // Stopping the animation then cancels list, and the late touchEnded finds nobody.
    dispatcher.capture(0, list);
    dispatcher.touchMoved(0, {5, 5});
    director().stopAnimation();
    dispatcher.touchEnded(0, {5, 5});
    EXPECT_THAT(heard(), ElementsAre("button cancelled", "list moved", "list cancelled"));

    // The button hears the end first and removes both nodes, so list, which still holds the touch,
    // gets a cancel in place of an end. This handler replaces the one that would have logged the
    // button's end.
    button->onEnded = [this](const Touch&) { scene->removeAllChildren(); };
    tap({});
    EXPECT_THAT(heard(), ElementsAre("button began", "list began", "list cancelled"));
}

TEST_F(InputTest, TypingFollowsTheFocusAndSurvivesItsReceiver) {
    Keyboard& keyboard = director().getKeyboard();
    Typist first;
    keyboard.setFocus(&first);
    keyboard.typeText("花a");
    keyboard.pressKey(Key::Backspace);
    {
        Typist second;
        // Taking the focus tells first, hence its full stop. The second receiver dies while
        // focused, so its end has to clear the focus, or the next text would go to a dead object.
        keyboard.setFocus(&second);
    }
    keyboard.typeText("lost");
    EXPECT_EQ(first.typed, "花a<.");
}

TEST_F(InputTest, TheWindowTurnsSystemEventsIntoDesignPointsAndApplicationCallbacks) {
    struct Sleeper : Application {
        bool applicationDidFinishLaunching() override { return true; }
        void applicationDidEnterBackground() override { story += "sleep "; }
        void applicationWillEnterForeground() override { story += "wake "; }
        std::string story;
    } application;
    support::openOffscreenWindow({568, 640});
    listenToAllFingers();

    // A quarter of the width, 142 of 568, is 284 of 1136 points, and 160 down from the top of 640
    // is 480 up from the bottom. The finger's id needs more than 32 bits and must still give an id
    // unlike the mouse's. The first restore follows no minimise, so it wakes nothing.
    SDL_Event events[] = {{.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .x = 142, .y = 160}},
                          {.tfinger = {.type = SDL_FINGERDOWN, .fingerId = 1LL << 40, .x = 0.5f, .y = 1}},
                          {.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_RESTORED}},
                          {.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_MINIMIZED}},
                          {.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_RESTORED}},
                          {.type = SDL_QUIT}};
    deliver(events);

    ASSERT_EQ(fingers.size(), 2U);
    EXPECT_EQ(fingers[0].location, Vec2(284, 480));
    EXPECT_EQ(fingers[1].location, Vec2(568, 0));
    EXPECT_NE(fingers[0].id, fingers[1].id);
    EXPECT_EQ(application.story, "sleep wake ");
    EXPECT_TRUE(director().hasEnded());
}

TEST_F(InputTest, TouchesOnAResizedWindowLandOnThePictureBetweenItsBars) {
    support::openOffscreenWindow({568, 320});
    director().getWindow()->setFrameSize({1136, 320});
    listenToAllFingers();

    // The picture, 568 wide, is centred in 1136 with bars of 284, and a pixel is 2 points: 142 * 2
    // = 284 and (320 - 80) * 2 = 480. The finger is at 0.75 * 1136 = 852, the picture's right
    // edge: (852 - 284) * 2 = 1136.
    SDL_Event events[] = {{.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .x = 284 + 142, .y = 80}},
                          {.tfinger = {.type = SDL_FINGERDOWN, .fingerId = 7, .x = 0.75f, .y = 1}}};
    deliver(events);

    ASSERT_EQ(fingers.size(), 2U);
    EXPECT_EQ(fingers[0].location, Vec2(284, 480));
    EXPECT_EQ(fingers[1].location, Vec2(1136, 0));
}

}  // namespace
}  // namespace engine
