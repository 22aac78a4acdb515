/*
 * Plays short charts with scripted touches and checks the results, combo, life and score they
 * bring. The events are given in beats, and the press, move and release helpers move the song on
 * before they touch, so touches have to be written in the order of their times. One player lasts
 * through a test, so its counts, combo and life add up from step to step. The result counts are
 * compared as six slots, from Perfect1 at the front to the missed notes at the back.
 */
#include "engine/scene/Sprite.h"
#include "engine/widgets/LoadingBar.h"
#include "engine/widgets/Text.h"
#include "play/PlayTest.h"
#include "play/chart/Chart.h"
#include "play/modifiers/GameFactor.h"

using engine::Vec2;
using testing::ElementsAre;
using namespace support;

// The numbers are those of Tuning.h, and a beat is 500 ms.

namespace {

constexpr auto kLeft = EOperationSide_Left;
constexpr auto kRight = EOperationSide_Right;
constexpr auto kTap = EOperation_Click;
constexpr auto kFlick = EOperation_FastSlide;
constexpr auto kDown = EOperation_TouchDown;
constexpr auto kUp = EOperation_TouchUp;
constexpr auto kNode = EOperation_TurnNode;
constexpr auto kEnd = EOperation_TurnEnd;
constexpr auto kCircle = EOperationFlowerBorn_Circle;
constexpr auto kLong = EOperationFlowerBorn_Long;

/// On the left lane, out of the reach of every flower here.
constexpr Vec2 kOnLeft{500, 100};
constexpr Vec2 kOnRight{636, 100};
/// Where the side positions (0, 0) and (0, 0.8) are on the left.
constexpr Vec2 kFlower{234, 295};
constexpr Vec2 kUpperFlower{234, 491};

class Judging : public PlayTest {
protected:
    void pressAt(double timeMs, Vec2 point, int finger = 1) {
        runTo(timeMs);
        fingerDown(finger, point);
    }
    void moveAt(double timeMs, Vec2 point) {
        runTo(timeMs);
        fingerMove(1, point);
    }
    void releaseAt(double timeMs, int finger = 1) {
        runTo(timeMs);
        fingerUp(finger, kOnLeft);
    }
    void tapAt(double timeMs, Vec2 point) {
        pressAt(timeMs, point);
        fingerUp(1, point);
    }
    // Moves the song on before it reads, so notes whose time has run out by then are already
    // counted as missed.
    std::vector<int> countsAt(double timeMs) {
        runTo(timeMs);
        return score().resultCounts;
    }
    static bool isDark(const engine::Sprite* sprite) { return sprite->getColor() == engine::Color(100, 100, 100); }
};

TEST_F(Judging, TapsAreWorthWhatTheirTimeAndTheirFlowerMakeThem) {
    // The notes are due at 2000, 2500, 4500, 5000 and 6000 ms. The touches that count come 29 ms
    // late, 149 ms early, 60 ms late and exactly on time; the last note is left alone and lapses
    // 150 ms after its time.
    play({{4}, {5, kTap, kRight}, {9, kTap, kLeft, kCircle}, {10, kTap, kRight, kCircle}, {12}});

    tapAt(1800, kOnLeft);
    tapAt(2000, kOnRight);
    EXPECT_THAT(score().resultCounts, testing::Each(0)) << "too early, and on the wrong side";
    tapAt(2029, kOnLeft);
    EXPECT_EQ(spritesOf("Style/perfect_1.png").size(), 1u);
    tapAt(2351, kOnRight);
    EXPECT_EQ(player().getCombo(), 0);
    tapAt(4560, kFlower + Vec2(110, 0));
    EXPECT_EQ(spritesOf("flower_garden/flower_click.png").size(), 1u) << "the taken flower has left at once";
    tapAt(5000, kOnRight);
    EXPECT_EQ(spritesOf("Style/perfect_grey.png").size(), 1u);
    EXPECT_THAT(countsAt(6149), ElementsAre(2, 0, 1, 0, 1, 0));
    EXPECT_THAT(countsAt(6151), ElementsAre(2, 0, 1, 0, 1, 1));

    const Score result = score();
    // The first Perfect1 comes at full life and adds nothing. The early tap then costs 10, two
    // hits give 2 each and the miss takes 25, which leaves 69.
    EXPECT_EQ(result.hp, 100 - 10 + 2 + 2 - 25);
    // The tap at 5000 is exact in time but lands on the lane instead of the flower, so it brings
    // half of 100.
    EXPECT_EQ(result.multipleScore, 100 + 10 + 80 + 100 / 2);
    EXPECT_NEAR(result.professionScore, 20 * (1 + 0.1 + 0.8 + 0.5), 0.001);
    EXPECT_EQ(result.maxCombo, 2);
    EXPECT_FLOAT_EQ(result.flowerRate, 60);
    EXPECT_EQ(result.honour, 3);
    EXPECT_EQ(result.schemeId, kChartId);
    EXPECT_EQ(textOf("score"), "240");
    advance(0.5f);
    EXPECT_NEAR(find<engine::LoadingBar>("hp_loadingbar")->getPercent(), 68.2, 0.9) << "up to one step below the life";
}

TEST_F(Judging, TheWordOverAFlowerAtTheEdgeStaysWholeOnTheScreen) {
    play({{9, kTap, kLeft, kCircle, {1, 0}}});
    tapAt(4510, {50, 295});
    const std::vector<engine::Sprite*> words = spritesOf("Style/perfect_1.png");
    ASSERT_EQ(words.size(), 1u);
    EXPECT_GE(words[0]->getPosition().x - words[0]->getContentSize().width * 1.5f / 2, 0);
}

TEST_F(Judging, EachTouchTakesTheEarliestOpenNoteAndAnyTapFlowerInBloom) {
    play({{1, kTap, kLeft, kCircle}, {9, kTap, kLeft, kCircle}, {9.1, kTap, kLeft, kCircle, {0, 0.8}}});

    tapAt(500, kFlower);
    EXPECT_EQ(score().flowerNoteCount, 0) << "a flower of the first bar comes too late to bloom";
    // Time and place are matched separately. This touch goes to the earliest open note, due at
    // 4500, and is 50 ms late for it, yet it picks the upper flower, which belongs to the other
    // note. The next touch is on time for the note at 4550 and picks the lower flower.
    tapAt(4550, kUpperFlower);
    EXPECT_THAT(score().resultCounts, ElementsAre(1, 1, 0, 0, 0, 0));
    tapAt(4550, kFlower);
    EXPECT_THAT(score().resultCounts, ElementsAre(2, 1, 0, 0, 0, 0));
    EXPECT_EQ(score().flowerNoteCount, 2);
}

TEST_F(Judging, AFlickIsJudgedByTheSpanOfItsGesture) {
    play({{4, kFlick}, {6, kFlick}, {8, kFlick}});

    pressAt(1900, kOnLeft);
    moveAt(2100, kOnLeft + Vec2(0, 30));
    moveAt(2120, kOnLeft + Vec2(0, 90));
    releaseAt(2130);
    // This gesture ends at 2900, 100 ms before its note, and gets half of 300. The one before
    // spanned 2000, the time of its note, and so counted as exact.
    pressAt(2860, kOnLeft);
    moveAt(2900, kOnLeft - Vec2(30, 0));
    releaseAt(2900);
    pressAt(4000, kOnLeft);
    moveAt(4020, kOnLeft + Vec2(0, 25));
    releaseAt(4030);

    EXPECT_THAT(countsAt(4200), ElementsAre(1, 0, 0, 1, 0, 1));
    EXPECT_EQ(score().multipleScore, 300 + 150);
}

TEST_F(Judging, AHoldFeedsTheComboAndIsBookedAtItsLastCheckpoint) {
    play({{8, kDown, kLeft, kLong}, {10, kUp}, {12, kDown, kLeft, kCircle}, {13, kUp}});

    // The combo grows every quarter of a beat, 125 ms: 7 times from 4000 to 4750, and an eighth
    // time at 4875, where the hold is booked. Its result comes from the press, 40 ms late.
    pressAt(4040, kFlower);
    EXPECT_THAT(countsAt(4874), testing::Each(0));
    EXPECT_EQ(player().getCombo(), 7);
    EXPECT_THAT(countsAt(4876), ElementsAre(0, 1, 0, 0, 0, 0));
    releaseAt(4880);
    pressAt(6000, kOnLeft);
    releaseAt(6600);

    EXPECT_THAT(countsAt(7000), ElementsAre(1, 1, 0, 0, 0, 0));
    EXPECT_EQ(score().maxCombo, 8 + 4);
    EXPECT_EQ(score().multipleScore, 180 + 200 / 2) << "the second one missed its flower";
    EXPECT_EQ(score().honour, 7);
}

TEST_F(Judging, AHoldThatIsLetGoEarlyIsJudgedByItsRelease) {
    play({{4, kDown}, {6, kUp}, {8, kDown}, {10, kUp}});

    pressAt(2000, kOnLeft);
    releaseAt(2500);
    EXPECT_THAT(score().resultCounts, ElementsAre(0, 0, 0, 0, 1, 0));
    EXPECT_TRUE(isDark(spritesOf("note_garden/middle_long1.png").back()));
    pressAt(4000, kOnLeft);
    // The hold ends at 5000, and a release up to 90 ms before the end costs nothing. This one is
    // 160 ms early, counts as 70 ms off and lands in the third slot.
    releaseAt(5000 - 90 - 70);

    EXPECT_THAT(countsAt(6000), ElementsAre(0, 0, 1, 0, 1, 0));
    EXPECT_EQ(score().hp, 92);
}

TEST_F(Judging, EveryHoldIsBookedExactlyOnce) {
    // A beat is 250 ms, so a hold's last checkpoint lies within its last 90 ms.
    play({{8, kDown},
          {10, kUp},
          {16, kDown},
          {18, kUp},
          {18.1, kDown},
          {20, kUp},
          {24, kDown},
          {26, kUp},
          {32, kDown},
          {36, kUp},
          {40, kDown},
          {44, kDown},
          {44.25, kUp},
          {48, kUp}},
         {.bpm = 240});

    // Checkpoints are 62.5 ms apart here and the hold ends at 2500, so the last one is at 2437.5.
    // A release at 2420 comes before it, but already within the last 90 ms.
    pressAt(2040, kOnLeft);
    releaseAt(2420);
    EXPECT_THAT(score().resultCounts, ElementsAre(0, 1, 0, 0, 0, 0)) << "let go just before the last checkpoint";

    pressAt(4000, kOnLeft);
    // The first hold is not booked until 4437.5, so it is still open when the second finger takes
    // the next one, due at 4525, 95 ms early.
    pressAt(4430, kOnLeft, 2);
    releaseAt(4500);
    releaseAt(5000, 2);
    EXPECT_THAT(score().resultCounts, ElementsAre(1, 1, 0, 1, 0, 0)) << "taken while the one before was pending";

    pressAt(6000, kOnLeft);
    runTo(6100);
    fingerDown(1, kOnLeft);
    releaseAt(6500);
    EXPECT_THAT(score().resultCounts, ElementsAre(1, 1, 0, 1, 1, 0)) << "the same finger came down again";

    pressAt(8000, kOnLeft);
    tap("button_pause");
    settle();
    tap("button_start");
    advance(1);
    fingerUp(1, kOnLeft);
    stepUntil([] { return player().isPlaying(); });
    pressAt(8400, kOnLeft);
    releaseAt(8400);
    EXPECT_THAT(score().resultCounts, ElementsAre(1, 1, 0, 1, 2, 0)) << "its release was lost in the countdown";

    // The hold at 10000 meets another start before any end, and the one at 11000 lasts only 62.5
    // ms. A mere tap is enough for both to be booked as Perfect1.
    tapAt(10000, kOnLeft);
    tapAt(11000, kOnLeft);
    EXPECT_THAT(countsAt(13000), ElementsAre(3, 1, 0, 1, 2, 0)) << "without an end, and without a checkpoint";
    EXPECT_EQ(score().noteCount, 7);
}

TEST_F(Judging, AChainIsTracedWithinItsSpanAndItsEndIsReachedOnTime) {
    const auto chainAt = [](double beat) {
        return std::vector<ChartEvent>{{beat, kNode, kLeft, kCircle},
                                       {beat + 1, kNode, kLeft, kCircle, {0, 0.8}},
                                       {beat + 2, kEnd, kLeft, kCircle, {1, 0}}};
    };
    constexpr Vec2 kLastFlower{50, 295};
    std::vector<ChartEvent> events = chainAt(9);
    std::ranges::copy(chainAt(21), std::back_inserter(events));
    play(events);

    pressAt(4500, kFlower);
    moveAt(4550, kUpperFlower - Vec2(0, 100));
    moveAt(4600, kUpperFlower - Vec2(0, 60));
    EXPECT_EQ(player().getCombo(), 1) << "the finger is still closing in";
    // At 60 from the flower the finger was still approaching, so the node waited. Moving out to 70
    // ends the approach and takes the node, 350 ms ahead of its time and still as Perfect1. The
    // end of the chain is different: reached 100 ms early, it brings only half of 400.
    moveAt(4650, kUpperFlower - Vec2(70, 0));
    moveAt(5400, kLastFlower);
    releaseAt(5450);
    EXPECT_THAT(score().resultCounts, ElementsAre(2, 0, 0, 1, 0, 0));
    EXPECT_EQ(score().multipleScore, 400 + 400 + 200);
    EXPECT_EQ(score().flowerNoteCount, 3);

    // The last note of this chain is due at 11500, so all three lapse together at 11650, although
    // the first was due at 10500.
    EXPECT_THAT(countsAt(11640), ElementsAre(2, 0, 0, 1, 0, 0)) << "no node is missed before the whole chain is";
    EXPECT_THAT(countsAt(11750), ElementsAre(2, 0, 0, 1, 0, 3));
}

TEST_F(Judging, OddChartsAreJudgedWithoutHarm) {
    constexpr auto kUnknown = static_cast<EOperation>(7);
    // An end without a chain, a release without a press, a node without an end and a hold without
    // a release. Of the six events four yield a result, and none is missed.
    play({{8, kEnd},
          {9, kUp},
          {10, kNode},
          {11, kUnknown},
          {12, kFlick, kLeft, kCircle},
          {13, kDown, kLeft, kCircle, {}, {}, {}}});
    Fingers fingers(player());
    tapAt(4000, kOnLeft);
    playTo(fingers, 8000);
    EXPECT_THAT(score().resultCounts, ElementsAre(4, 0, 0, 0, 0, 0));
}

TEST_F(Judging, AutoPlayTakesWhatTheFingersLeave) {
    play({{4},
          {5, kFlick},
          {6, kDown},
          {7, kUp},
          {8, kDown, kLeft, kLong},
          {9, kUp},
          {10, kUp},
          {11, kNode, kLeft, kCircle},
          {12, kEnd, kLeft, kCircle, {0, 0.8}},
          {13, kDown}});
    player().setGameFactor(std::make_shared<GameFactor>(GameFactor{.auto_play = true}));

    tapAt(1880, kOnLeft);
    tapAt(2520, kOnLeft);
    pressAt(2900, kOnLeft);
    releaseAt(3100);

    EXPECT_THAT(countsAt(8000), ElementsAre(7, 0, 0, 0, 0, 0));
    EXPECT_EQ(score().multipleScore, 100 + 300 + 200 + 400 + 400 + 200)
        << "a hold that it plays to its end scores nothing";
    EXPECT_EQ(score().honour, 8);
}

TEST_F(Judging, NotesFallByTheSpeedAndLeaveBelowTheScreen) {
    play({{4}, {6, kDown}, {16, kUp}}, {.musicStartBeat = 4});
    takeLoudness();
    runTo(1000);
    EXPECT_EQ(takeLoudness(), 0) << "the music has not started";
    const engine::Sprite* head = spritesOf("note_garden/note_click1.png").at(0);
    // One second before its time the head is 185.5 above 110. The new speed moves it to 375 at
    // once, without the song going on.
    EXPECT_NEAR(head->getPositionY(), 110 + 530 * 0.7 / 2, 0.1);
    player().changePlayNoteSpeed(1);
    EXPECT_NEAR(head->getPositionY(), 110 + 530 / 2., 0.1);
    EXPECT_EQ(head->getPositionX(), 488);

    runTo(9500);
    EXPECT_GT(takeLoudness(), 0.01);
    EXPECT_THAT(spritesOf("note_garden/note_click1.png"), testing::IsEmpty());
    EXPECT_EQ(spritesOf("note_garden/middle_long1.png").size(), 1u);
    runTo(9600);
    EXPECT_THAT(spritesOf("note_garden/middle_long1.png"), testing::IsEmpty());
}

TEST_F(Judging, MoreFlowersThanThePoolHoldsAreStillNotes) {
    // One note more than the 200 flowers that can be counted. The extra one is still judged, but
    // brings no flower hit.
    std::vector<ChartEvent> events(201, {9, kTap, kLeft, kCircle});
    play(events);
    runTo(4500);
    for (std::size_t count = 0; count < events.size(); ++count) {
        tapAt(4500, kFlower);
    }
    EXPECT_EQ(score().resultCounts[EOperationResult_Perfect1], 201);
    EXPECT_EQ(score().flowerNoteCount, 200);
    EXPECT_THAT(scene()->findDescendant<engine::Text>("combo")->getFontPath(), testing::HasSubstr("combo_gold"));
}

}  // namespace
