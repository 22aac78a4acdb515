/*
 * Checks how an edit box gains and loses the keyboard, edits its text and shows it. Taps give the
 * focus, and typed text and keys go through the shared keyboard to the box that holds it. The
 * fixture is the box's delegate and writes each callback into one list, so a test can compare
 * edits and focus changes in the order they happened.
 */
#include "engine/widgets/EditBox.h"
#include "support/platform/EngineTest.h"

namespace engine {
namespace {

using testing::ElementsAre;

class TextInputTest : public support::EngineTest, public EditBoxDelegate {
protected:
    TextInputTest() : box(addBox({300, 300})) { box->setDelegate(this); }
    // Takes the delegate away before the fixture is gone, as the box may live on in the scene and
    // would call into a destroyed object.
    ~TextInputTest() override { box->setDelegate(nullptr); }

    // The position is the centre: a box at {300, 300} covers x 200..400 and y 275..325.
    EditBox* addBox(Vec2 position) {
        EditBox* added = add(EditBox::create({200, 50}, ""), position);
        added->setFont("commom/FNT/ARIALN.TTF");
        return added;
    }

    void editBoxEditingDidBegin(EditBox*) override { heard.emplace_back("began"); }
    void editBoxEditingDidEnd(EditBox*) override { heard.emplace_back("ended"); }
    void editBoxTextChanged(EditBox*, const std::string& text) override { heard.push_back(text); }
    void editBoxReturn(EditBox*) override { heard.emplace_back("return"); }

    static Keyboard& keyboard() { return director().getKeyboard(); }

    Ref<EditBox> box;
    std::vector<std::string> heard;
};

TEST_F(TextInputTest, TakesTypingBetweenATapAndTheReturnKey) {
    box->setInputFlag(EditBox::InputFlag::CapitaliseAllCharacters);
    keyboard().typeText("early");
    tap({300, 300});
    // The line break is left out and the rest arrives as one change, "a花c". Left and Backspace
    // then remove 花 as one character, giving "ac".
    keyboard().typeText("a花\nc");
    keyboard().pressKey(Key::Left);
    keyboard().pressKey(Key::Backspace);
    keyboard().typeText("b");
    keyboard().pressKey(Key::Home);
    // At the start of the text Backspace has nothing to remove, so no change is reported; Delete
    // then takes the "a".
    keyboard().pressKey(Key::Backspace);
    keyboard().pressKey(Key::Delete);
    keyboard().pressKey(Key::Enter);
    keyboard().typeText("late");

    EXPECT_THAT(heard, ElementsAre("began", "a花c", "ac", "abc", "bc", "ended", "return"));
}

TEST_F(TextInputTest, LimitsAndMasksByCharacters) {
    box->setPlaceholder("Password");
    box->setMaxLength(3);
    box->setInputFlag(EditBox::InputFlag::Password);
    EXPECT_EQ(box->getShownString(), "Password");

    tap({300, 300});
    // The limit counts characters, not bytes: 花园a is three characters but seven bytes in UTF-8.
    // The mask shows one dot for each.
    keyboard().typeText("花园abc");
    EXPECT_EQ(box->getString(), "花园a");
    EXPECT_EQ(box->getShownString(), "•••");
}

TEST_F(TextInputTest, TheFocusMovesWithTabAndTapAndLeavesAHiddenField) {
    addBox({300, 200})->setVisible(false);
    const EditBox* next = addBox({300, 100});
    Widget* other = add(Widget::create(), {600, 0});
    other->setContentSize({100, 100});
    other->setTouchEnabled(true);

    tap({300, 300});
    // Tab passes over the hidden box at y 200 and reaches the one at y 100.
    keyboard().pressKey(Key::Tab);
    EXPECT_TRUE(next->isEditing());
    tap({650, 50});
    EXPECT_EQ(keyboard().getFocus(), nullptr);

    tap({300, 300});
    box->setVisible(false);
    // A hidden box gives up the focus by the next frame, so one has to pass before the check.
    advance(support::kFrameSeconds);
    EXPECT_EQ(keyboard().getFocus(), nullptr);
}

TEST_F(TextInputTest, ALongTextSlidesSoThatItsEndShowsInsideTheBox) {
    tap({300, 300});
    // Spaces leave no pixels, so white near the right edge proves that the end of the text has
    // slid into view.
    keyboard().typeText(std::string(60, ' ') + "WWW");
    draw();

    EXPECT_GT(countPixels({320, 275, 80, 50}, kWhite), 200);
    EXPECT_EQ(countPixels({400, 275, 700, 50}, kWhite), 0);
}

}  // namespace
}  // namespace engine
