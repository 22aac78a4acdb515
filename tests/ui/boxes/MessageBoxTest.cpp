/*
 * Drives the game's message boxes by taps on a still scene and checks what the player and the
 * calling code get from them. The fixture gathers the answers that reach the callbacks and counts
 * the taps that fall through to the scene behind, so a test can tell whether a box covers it. Time
 * passes only as the tests step it, so whether a box has been given time to fade matters to what a
 * test may expect next.
 */
#include "engine/widgets/Button.h"
#include "engine/widgets/Lookup.h"
#include "engine/widgets/PageView.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/TextField.h"
#include "scenes/flow/ForeverUICom.h"
#include "scenes/helpers/Pictures.h"
#include "scenes/helpers/Texts.h"
#include "support/GameTest.h"
#include "ui/boxes/RLayerPopMultiMB.h"

namespace {

using namespace support;
using testing::ElementsAre;

class MessageBoxes : public GameTest {
protected:
    MessageBoxes() {
        // A scene has to be there first, since the next line looks it up to count its taps.
        startOnStillScene();
        find("Scene")->setClickCallback([this] { ++tapsOnScene; });
    }

    ForeverUICom& boxes() const { return *game().getForeverUICom(); }
    // The callback refers to the fixture, so it must not be called after the test has ended.
    StatusCallback noteAnswer() {
        return [this](int tag) { answers.push_back(tag); };
    }
    // Taps near a corner, away from the boxes' buttons, and sets the count back to 0, so that each
    // call reports on its own tap alone.
    bool sceneTakesTouches() {
        tapAt({20, 20});
        return std::exchange(tapsOnScene, 0) > 0;
    }

    std::vector<int> answers;
    int tapsOnScene = 0;
};

TEST_F(MessageBoxes, EachKindCoversTheSceneAndAnswersWithItsButton) {
    struct Case {
        std::string name;
        RLayerPop* box;
        std::string button;
        // Whether the named button should answer `kBoxYes`. The table mixes both kinds of button,
        // so a box that gave the same answer to everything would fail.
        bool meansYes;
    };
    const std::string text = describe(MultiLanguage::EDescriptionType_ActivityFinished);
    for (const Case& each : std::vector<Case>{
             {"notice", boxes().getNoticeMB(), "button_ok", true},
             {"notice_mid", boxes().getNoticeMidMB(), "button_ok_mid", true},
             {"notice_min", boxes().getNoticeMinMB(), "button_ok_min", true},
             {"choice", boxes().getChoiceMB(), "button_yes", true},
             {"choice_mid", boxes().getChoiceMidMB(), "button_cancel_mid", false},
             {"choice_min", boxes().getChoiceMinMB(), "button_yes_min", true},
             {"confirm", boxes().getConfirmMB(), "button_no", false},
             {"confirm_mid", boxes().getConfirmMidMB(), "button_yes_mid", true},
             {"confirm_min", boxes().getConfirmMinMB(), "button_no_min", false},
             {"network_error", boxes().getHttpErrorMB(), "button_retry", true},
         }) {
        SCOPED_TRACE(each.name);
        each.box->show(text, noteAnswer());
        settle();
        screenshot("box_" + each.name);
        EXPECT_TRUE(showsText(text));
        EXPECT_FALSE(sceneTakesTouches());
        tap(each.button);
        // The tap on the button must be heard.
        EXPECT_GT(takeLoudness(), 0);
        // Lets the box go away, so that the scene can take touches again below.
        advance(0.3F);
        // Stops the test here when there is no answer, as `front` on an empty list is undefined.
        ASSERT_EQ(answers.size(), 1U);
        // Takes the answer out for the next round. For "button_no" the comparison is false, which
        // equals its `meansYes`.
        EXPECT_EQ(std::exchange(answers, {}).front() == kBoxYes, each.meansYes);
        EXPECT_TRUE(sceneTakesTouches());
    }
}

TEST_F(MessageBoxes, ADoubleTapAnswersOnceAndShowingAgainEndsTheFadeOut) {
    game().showConfirmMB("Buy?", noteAnswer());
    tap("button_yes");
    // The box is already on its way out here, so neither a second yes nor a no may add an answer.
    tap("button_yes");
    tap("button_no");
    EXPECT_THAT(answers, ElementsAre(kBoxYes));

    // The text holds a backslash and an n, which the box turns into a line break. The callback
    // opens the same kind of box from within its own answer, while the first is closing.
    game().showConfirmMB("One\\nTwo", [this](int) { game().showConfirmMB("Really?", noteAnswer()); });
    settle();
    EXPECT_EQ(textOf("description"), "One\nTwo");
    tap("button_no");
    settle();
    // The fade-out begun by the answer must not go on and dim the box that has just been shown
    // again.
    EXPECT_EQ(find("description")->getDisplayedOpacity(), engine::kOpaque);
    tap("button_yes");
    // The no went to the callback that opened the second question, so the list holds just the
    // first yes and this one.
    EXPECT_THAT(answers, ElementsAre(kBoxYes, kBoxYes));
}

TEST_F(MessageBoxes, ALongTextScrollsFromItsTop) {
    std::string longText;
    for (int line = 1; line <= 20; ++line) {
        longText += "Line " + std::to_string(line) + " of a long letter from the garden.\n";
    }
    game().showMessage(longText, {}, engine::HorizontalAlignment::Left);
    settle();
    screenshot("box_notice_long");
    // The text lies two levels below its scroll view. The cast to a reference throws if that
    // nesting changes, so the test fails rather than using a wrong node.
    auto& view = dynamic_cast<engine::ScrollView&>(*find("description")->getParent()->getParent());
    drag(centerOf(&view), centerOf(&view) + engine::Vec2(0, 100));
    EXPECT_GT(view.getScrollOffset(), 50);

    game().showMessage("Short.");
    // The same box is used again: the scroll range left by the long text has to shrink to 0, and
    // the short text has to sit in the middle.
    EXPECT_EQ(view.getMaxScrollOffset(), 0);
    EXPECT_THAT(centerOf("description"), isNear(centerOf(&view)));
    tap("button_ok");
}

TEST_F(MessageBoxes, TheInputBoxHoldsWhatWasTyped) {
    RLayerPop* box = boxes().getInputMB();
    box->setCallback(noteAnswer());
    box->show();
    type("input_text", "10007");
    settle();
    screenshot("box_input");
    EXPECT_FALSE(sceneTakesTouches());
    tap("button_yes");
    EXPECT_THAT(answers, ElementsAre(kBoxYes));
    // Read after the answer, as the box must still hold the text once it has been confirmed.
    EXPECT_EQ(box->getLeftButton()->getParent()->find<engine::TextField>("input_back/input_text")->getString(),
              "10007");
}

TEST_F(MessageBoxes, HintsFloatByThemselvesAndKeepTheirOwnCallbacks) {
    // The offsets of 10 and 20 tell the two hints' answers apart in one list.
    boxes().getHintMB()->show("Your spare pieces turned into 60 Gold.",
                              [this](int tag) { answers.push_back(10 + tag); });
    advance(1.4F);
    boxes().getHintMB()->show("Unlock this first to wear it.", [this](int tag) { answers.push_back(20 + tag); });
    advance(0.5F);
    screenshot("box_hint");
    // A hint lets touches through: the tap on its text reaches the scene and does not answer the
    // hint.
    tapAt(centerOf("description"));
    EXPECT_EQ(tapsOnScene, 1);
    EXPECT_TRUE(answers.empty());
    advance(0.5F);
    // The first hint ends by itself after about 2.4 seconds, with its own callback, although the
    // second was shown 1.4 seconds in.
    EXPECT_THAT(answers, ElementsAre(10));
    advance(1.7F);
    EXPECT_THAT(answers, ElementsAre(10, 20));
    EXPECT_FALSE(isShown("description"));
}

TEST_F(MessageBoxes, TheAwardBoxCentresARowOfTheAwardsParts) {
    model::Award award;
    award.setGold(100).setProps({{1, 5}, {2, 1}}).setPieces({model::Piece()});
    game().showAward(award);
    const auto numbers = findAll("number");
    ASSERT_EQ(numbers.size(), 2U);
    EXPECT_TRUE(showsText("X100") && showsText("X2"));
    // The midpoint of the two numbers has to be the middle of the panel, so the row is centred by
    // the parts it has.
    EXPECT_FLOAT_EQ((centerOf(numbers[0]).x + centerOf(numbers[1]).x) / 2, centerOf("panel_1").x);

    // These are added to the same award, so its earlier contents stay: two numbers from before and
    // six new ones make eight.
    award.setBrokenChart(20).setExperience(350).setMuscle(5).setMusics({1}).setHeadImages({2}).setEquips({3});
    game().showAward(award);
    settle();
    screenshot("box_award");
    EXPECT_EQ(findAll("number").size(), 8U);
    EXPECT_FALSE(sceneTakesTouches());
    tap("button_ok");
    advance(0.3F);
    EXPECT_TRUE(sceneTakesTouches());
}

TEST_F(MessageBoxes, AQueueShowsItsBoxesInTurnAndThenReleasesItself) {
    const auto reward = RLayerPop::createReward();
    reward->setContent(headImagePicture("headimage_dora"), "A new portrait!", RLayerPop::Alignment::Center);
    boxes().getNoticeMB()->setStringContent("The end.", RLayerPop::Alignment::Center);
    // A weak reference, so that the test does not keep the queue alive and can see at the end that
    // it is gone.
    const engine::WeakRef<RLayerPopMultiMB> queue = RLayerPop::createMulti();
    // Called while the queue is still empty; this must neither show a box nor end the queue, which
    // is filled next.
    queue.get()->showFromHead();
    queue.get()->pushToSequence(boxes().getNoticeMB());
    queue.get()->pushToSequence(reward);
    // Starts with the box pushed last, so the reward comes before the notice.
    queue.get()->showFromBack();
    settle();
    screenshot("box_reward");
    EXPECT_FALSE(sceneTakesTouches());
    EXPECT_EQ(textOf("description"), "A new portrait!");
    tap("button_ok");
    settle();
    EXPECT_EQ(textOf("description"), "The end.");
    tap("button_ok");
    settle();
    EXPECT_EQ(queue.get(), nullptr);
}

TEST_F(MessageBoxes, TheBusyOverlayStaysUntilTheLastRequestIsOver) {
    // Nothing is shown yet. This surplus removal must not be held against the next request, whose
    // overlay has to appear.
    boxes().removeCommunicatingAnim();
    boxes().showCommunicatingAnim();
    EXPECT_FALSE(sceneTakesTouches());
    boxes().showCommunicatingAnim();
    settle();
    screenshot("busy_overlay");
    // Two requests share one overlay.
    EXPECT_EQ(find("panel_adapt")->getChildren().size(), 1U);
    // One of the two requests is over, so the scene stays covered until the second removal.
    boxes().removeCommunicatingAnim();
    EXPECT_FALSE(sceneTakesTouches());
    boxes().removeCommunicatingAnim();
    EXPECT_TRUE(sceneTakesTouches());
    boxes().showCommunicatingAnim();
    EXPECT_EQ(find("panel_adapt")->getChildren().size(), 1U);
}

}  // namespace
