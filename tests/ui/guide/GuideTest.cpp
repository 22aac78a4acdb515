/*
 * Drives the guide overlay through its dialogs, its record of finished steps, its hints about
 * pieces and its speakers and marks. A dialog fades in, types its text, waits for a tap and fades
 * out; the first tap completes the text and the next dismisses it. The tests tap at chosen moments
 * of that sequence and compare what is shown, what the guide accepts and what reaches the server.
 */
#include "engine/scene/Sprite.h"
#include "net/stores/HeadImageCache.h"
#include "support/ClientTest.h"
#include "ui/guide/RUIComGuide.h"

using namespace support;
using Texts = MultiLanguage;

namespace {

class GuideOverlay : public ClientTest {
protected:
    void SetUp() override {
        logInWithoutHub();
        // The list must not be empty: an empty one makes the guide send its record, which would
        // add a request to those the tests count.
        guide().initGuidePos({model::GuidePos("P0", 0)});
    }

    RUIComGuide& guide() const { return *game().getRUIComGuide(); }
    static std::string typed() { return textOf("guide_text"); }
    void tapScreen() { tapAt({568, 400}); }

    /// The whole text of the dialog that is opening, which is then dismissed.
    std::string readDialog() {
        // Settling ends the fade-in, during which a tap is ignored. The text is read between the
        // two taps, as the first completes it and the second dismisses it. The fade-out is still
        // running on return.
        settle();
        tapScreen();
        std::string text = typed();
        tapScreen();
        return text;
    }
};

}  // namespace

TEST_F(GuideOverlay, TypesByCharacterAndATapCompletesTheTextThenMovesOn) {
    int dismissed = 0;
    ASSERT_TRUE(guide().showDialog("夜の庭 a", [&] { ++dismissed; }));
    tapScreen();
    // The three Japanese characters take several bytes each in UTF-8, so text cut by bytes could
    // end in a broken character. Two whole ones are expected here.
    advance(0.43F);
    EXPECT_EQ(typed(), "夜の") << "a tap during the fade-in does nothing";
    EXPECT_FALSE(guide().showDialog("too early", {}));
    tapScreen();
    EXPECT_EQ(typed(), "夜の庭 a");
    EXPECT_FALSE(guide().showDialog("the callback still waits", {}));
    EXPECT_EQ(dismissed, 0);

    // The first tap dismisses the dialog and the second falls into the fade-out. The callback must
    // still run once, and the tap must not open anything on the screen below.
    tapScreen();
    tapScreen();
    settle();
    EXPECT_EQ(dismissed, 1);
    EXPECT_FALSE(isShown("guide"));
    EXPECT_FALSE(isShown("panel_popup")) << "no tap reached the screen below";
}

TEST_F(GuideOverlay, ADialogAcceptedDuringEitherFadeIsTheOneThatIsRead) {
    guide().showDialog("replaced before it was typed", {});
    step();
    ASSERT_TRUE(guide().showDialog("asked during the fade-in", {}));
    EXPECT_EQ(readDialog(), "asked during the fade-in");

    // The last tap of readDialog has just started the fade-out. The overlay has to turn back to
    // full opacity for the new dialog instead of vanishing with it.
    ASSERT_TRUE(guide().showDialog("asked during the fade-out", {}));
    settle();
    EXPECT_EQ(guide().getOpacity(), 255);
    EXPECT_EQ(readDialog(), "asked during the fade-out");
    settle();
    EXPECT_FALSE(isShown("guide"));
}

TEST_F(GuideOverlay, ADialogThatLeftWithItsSceneDoesNotBlockTheNext) {
    // The callback fails the test if it runs, so a dialog that goes with its scene must drop it.
    guide().showDialog("never finished, as the scene goes first", [] { FAIL(); });
    goToScene(RScene::EScene_WelcomePage);
    EXPECT_FALSE(isShown("guide"));
    ASSERT_TRUE(guide().showDialog("on the next scene", {}));
    EXPECT_EQ(readDialog(), "on the next scene");
}

TEST_F(GuideOverlay, AStepShowsOnceAndIsRememberedByTheServer) {
    const auto second = [&] { guide().showHint(Texts::EDescriptionType_GuideHint_2); };
    ASSERT_TRUE(guide().showFirstTime(53, Texts::EDescriptionType_GuideHint_1, second));
    // Refused because the first dialog is open, and a refusal must not use the step up: position 7
    // is still due at the end of the test.
    EXPECT_FALSE(guide().showFirstTime(7, Texts::EDescriptionType_GuideHint_4));
    EXPECT_EQ(readDialog(), game().getLanguageDes(Texts::EDescriptionType_GuideHint_1));
    EXPECT_EQ(readDialog(), game().getLanguageDes(Texts::EDescriptionType_GuideHint_2));
    EXPECT_FALSE(guide().showFirstTime(53, Texts::EDescriptionType_GuideHint_1));
    // The whole record travels, not just the change: P0, 52 further positions at 0 and then P53 at
    // 1, which makes 54 entries.
    EXPECT_THAT(proxy.requests("/noviceGuide").back().body,
                testing::MatchesRegex(R"(\{"GuidedPos":\{"P0":0,("P[0-9]+":0,){52}"P53":1\}\})"));

    // A step of this kind needs its requirement met and the guide open. The refusal while closed
    // keeps the requirement, and showing the step uses it up.
    EXPECT_FALSE(guide().showWhenMet(8, Texts::EDescriptionType_GuideHint_4));
    guide().meetGuideRequirements(8);
    guide().close();
    EXPECT_FALSE(guide().showWhenMet(8, Texts::EDescriptionType_GuideHint_4));
    guide().open();
    EXPECT_TRUE(guide().showWhenMet(8, Texts::EDescriptionType_GuideHint_4));
    EXPECT_FALSE(guide().isMeetGuideRequirements(8));

    guide().meetGuideRequirements(9);
    // A new login restores the finished steps from the server but forgets the requirement met for
    // 9, which was never shown.
    logInWithoutHub();
    EXPECT_FALSE(guide().isDue(53) || guide().isDue(8) || guide().isMeetGuideRequirements(9));
    EXPECT_TRUE(guide().isDue(7));
}

TEST_F(GuideOverlay, PositionsOutsideTheGuideAreIgnoredAndAnEmptyRecordIsSentOnce) {
    // Only P3 can be stored. The rest lie beyond the last position 53, are negative, have no
    // number or, as the last one, exceed a 32-bit int.
    guide().initGuidePos({{"P3", 2}, {"P60", 1}, {"P-1", 1}, {"P", 1}, {"", 1}, {"P99999999999", 1}});
    guide().setPosIsGuided(54);
    guide().setPosIsGuided(-1);
    awaitReplies();
    EXPECT_TRUE(proxy.requests().empty());
    for (int position = -1; position <= 60; ++position) {
        EXPECT_EQ(guide().getPosGuidedNum(position), position == 3 ? 2 : 0) << position;
    }
    guide().initGuidePos({});
    awaitReplies();
    EXPECT_EQ(proxy.requests("/noviceGuide").size(), 1U);
}

TEST_F(GuideOverlay, EnoughPiecesAreExplainedOnceForEachUse) {
    // Collects every dialog that the new pieces bring up, in order. Settling before each check
    // lets a fade-out end or a following dialog appear; an empty result means that nothing was
    // explained.
    const auto receive = [&](int type, int id, int number) {
        guide().addPiece(model::Piece().setPieceType(type).setPieceId(id).setPieceNumber(number));
        std::vector<std::string> read;
        for (settle(); isShown("guide"); settle()) {
            read.push_back(readDialog());
        }
        return read;
    };
    const auto hints = [&](auto... keys) { return std::vector<std::string>{game().getLanguageDes(keys)...}; };
    // Taken from the catalogue, so that one piece fewer and the exact number test both sides of
    // the limit.
    const int toUnlock = stores().getHeadImageCache()->getHeadImageById(3)->getLevels().getUnlock();

    EXPECT_EQ(receive(0, 3, toUnlock - 1), hints());
    stores().getHeadImageCache()->getHeadImageById(999);  // Leaves an empty record, which is no head image.
    EXPECT_EQ(receive(0, 999, 999), hints());
    EXPECT_EQ(receive(0, 3, toUnlock),
              hints(Texts::EDescriptionType_GuideHint_35, Texts::EDescriptionType_GuideHint_46));
    EXPECT_EQ(receive(0, 3, toUnlock), hints());
    EXPECT_EQ(receive(0, 17, 999), hints(Texts::EDescriptionType_GuideHint_37));
    EXPECT_EQ(receive(1, 15, 999), hints(Texts::EDescriptionType_GuideHint_36, Texts::EDescriptionType_GuideHint_47));
}

TEST_F(GuideOverlay, SpeakersStandWhereTheyAreAskedToAndMarksGoByThemselves) {
    tapAndSettle("panel_screen");
    engine::Node* button = findNode("quick_login");
    EXPECT_EQ(RUIComGuide::bindGuideCircle(button)->getScale(), 1.5F);
    RUIComGuide::bindGuideHand(button);
    EXPECT_EQ(RUIComGuide::bindGuideCircle(nullptr), nullptr);
    advance(0.5F);
    screenshot("guide_marks");
    // The marks remove themselves with no tap, which leaves the button without children.
    advance(9);
    EXPECT_TRUE(button->getChildren().empty());
    tapAt({20, 20});

    // There is no head image 999, so the speaker falls back to the default name.
    guide().showDialog(game().getLanguageDes(Texts::EDescriptionType_GuideHint_1), {}, 999);
    advance(20);
    screenshot("guide_left");
    EXPECT_EQ(textOf("guider_name"), game().getLanguageDes(Texts::EDescriptionType_GuiderName_0));

    // No tap has dismissed the first dialog, but it carries an empty callback, and after twenty
    // seconds the second one is taken up.
    guide().showDialog(game().getLanguageDes(Texts::EDescriptionType_GuideHint_19), {}, RUIComGuide::kWornHeadImage,
                       RUIComGuide::POSITION_RIGHT);
    advance(20);
    screenshot("guide_right");
    EXPECT_EQ(textOf("guider_name"),
              stores().getHeadImageCache()->getHeadImageById(user().getCurrentHeadImage())->getName());
    // The drawing ends flush with the right edge of the screen, which is 1136 wide, and is
    // mirrored there.
    EXPECT_EQ(guide().getVerticalDrawing()->getWorldBoundingBox().maxX(), 1136);
    EXPECT_TRUE(guide().getVerticalDrawing()->isFlippedX());
}
