/*
 * Checks how chart text becomes a compiled chart, and how the curves of slides are shaped. Most
 * chart tests write events as text, read them back into a sheet and compile that for one fixed
 * field, so reader and compiler are tested together. The expected times follow from the default
 * tempo of 500 ms per beat, unless an event or header changes it. The curve tests build their
 * curves directly from three points.
 */
#include <gmock/gmock.h>

#include "base/Log.h"
#include "core/util/StrTool.h"
#include "play/chart/Chart.h"
#include "play/chart/MusicplayerCurve.h"
#include "support/ChartText.h"

using engine::Vec2;
using support::ChartEvent;
using support::chartText;
using testing::ElementsAre;

namespace {

constexpr PlayField kField{{1136, 640}};
constexpr auto kLeft = EOperationSide_Left;
constexpr auto kRight = EOperationSide_Right;
constexpr auto kCircle = EOperationFlowerBorn_Circle;

Chart compile(const std::vector<ChartEvent>& events, const support::ChartHeader& header = {}) {
    return {ChartSheet::read(chartText(events, header)), kField};
}

ChartEvent tempoChange(double beat, double bpm) {
    return {.beat = beat, .type = ENoteEventType_BPMChange, .bpm = bpm};
}

// Projects a list onto one member or function result, so that a whole column can be compared at
// once. std::invoke accepts a member pointer as well as a lambda, on objects and on pointers. The
// decay makes the vector hold values, and items[0] is only named for its type, so an empty list is
// fine.
template <class Items, class Member>
auto each(const Items& items, Member member) {
    std::vector<std::decay_t<std::invoke_result_t<Member, decltype(items[0])>>> values;
    for (const auto& item : items) {
        values.push_back(std::invoke(member, item));
    }
    return values;
}

TEST(Chart, OrdersEventsByBeatAndTimesThemThroughTempoChanges) {
    const Chart chart =
        compile({{9}, tempoChange(8, 60), {2, EOperation_FastSlide}, {2}, {8}, {3, EOperation_Click, 2}},
                {.musicStartBeat = 4});

    // Beat 2 is at 2 * 500 = 1000 ms and beat 8 at 4000. From there a beat lasts 1000 ms, which
    // puts beat 9 at 5000.
    EXPECT_THAT(each(chart.notes(kLeft), &NoteEvent2::m_fTimeInMs), ElementsAre(1000, 1000, 4000, 5000));
    EXPECT_EQ(chart.notes(kLeft)[0]->m_operation, EOperation_FastSlide) << "equal beats keep the file's order";
    EXPECT_EQ(chart.noteCount(), 4) << "the event on a third side is no note";
    EXPECT_EQ(chart.musicStartMs(), 2000);
    // 500 ms after the tempo change is half a slow beat: 8 + 0.5.
    EXPECT_EQ(chart.tempo().convertMsToBeat(4500), 8.5);
    // Times before the start extend the first tempo backwards, while a negative beat is held at 0
    // ms.
    EXPECT_EQ(chart.tempo().convertMsToBeat(-250), -0.5);
    EXPECT_EQ(chart.tempo().convertBeatToMs(-1), 0);
    // The new tempo applies from the very millisecond of its change.
    EXPECT_EQ(chart.tempo().getMsPerBeat(3999), 500);
    EXPECT_EQ(chart.tempo().getMsPerBeat(4000), 1000);
}

TEST(Chart, JoinsTurnNodesIntoChains) {
    constexpr auto kNode = EOperation_TurnNode;
    constexpr auto kEnd = EOperation_TurnEnd;
    const Chart chart =
        compile({{0, kNode}, {1, kNode}, {3, kEnd}, {4, kNode}, {5, kEnd}, {6, kEnd}, {7, kNode}, {8, kNode}});
    const auto& notes = chart.notes(kLeft);

    // The first node of a chain is turned into a start, 8, and later ones stay nodes, 5. The end
    // at beat 6 has no chain before it and keeps its own operation, 6.
    EXPECT_THAT(each(notes, &NoteEvent2::m_operation), ElementsAre(8, 5, 6, 8, 6, 6, 8, 5));
    EXPECT_THAT(each(notes, &NoteEvent2::m_fDurationInBeat), ElementsAre(1, 2, 0, 1, 0, 0, 1, 0));
    // A link needs a partner: the lone end and the last node, which nothing follows, stay
    // unlinked.
    EXPECT_THAT(each(notes, &NoteEvent2::m_bLinked), ElementsAre(true, true, true, true, true, false, true, false));
    // An end is its own m_chainFirst: index 2 holds 2, not 0. The nodes before it still reach it
    // through m_chainLast.
    EXPECT_THAT(each(notes, [](auto* note) { return note->m_chainFirst->m_nIndex; }),
                ElementsAre(0, 0, 2, 3, 4, 5, 6, 6));
    EXPECT_THAT(each(notes, [](auto* note) { return note->m_chainLast->m_nIndex; }),
                ElementsAre(2, 2, 2, 4, 4, 5, 7, 7));
}

TEST(Chart, GivesWholeHoldsACheckpointEveryQuarterBeat) {
    constexpr auto kDown = EOperation_TouchDown;
    constexpr auto kUp = EOperation_TouchUp;
    const Chart chart = compile({{2.001, kDown}, {3.001, kUp}, {4, kDown}, {4.25, kUp}, {5, kUp}, {6, kDown}});

    // The points lie at beats 2.25, 2.5 and 2.75, without the 0.001 by which the hold is off the
    // grid, and none lies on either end. The hold of a quarter beat gets none.
    EXPECT_THAT(each(chart.checkpoints(kLeft), &TouchingJudgePoint::m_fTimeInMs), ElementsAre(1125, 1250, 1375));
    EXPECT_THAT(each(chart.notes(kLeft), &NoteEvent2::m_bLinked), ElementsAre(true, true, true, true, false, false));
    // The six entries in the note list count as three, so the size of the list is not the note
    // count.
    EXPECT_EQ(chart.noteCount(), 3);
}

TEST(Chart, SchedulesFlowersFromTheirNotes) {
    const Chart chart = compile({
        {8, EOperation_Click, kRight, kCircle, {1, 1}},
        {9},
        {13, EOperation_TouchDown, kLeft, kCircle, {1, -1}},
        {15, EOperation_TouchUp, kLeft, kCircle},
        {.beat = 16, .operation = EOperation_TurnNode, .side = kRight, .flower = kCircle, .opensABarEarlier = true},
        {21, EOperation_TurnEnd, kRight, kCircle},
    });
    const auto times = [](const NoteFlowerEvent& flower) {
        return std::vector{flower.addTime,  flower.bloomTime,   flower.bloomGrowEndTime,
                           flower.deadTime, flower.noteEndTime, flower.removeTime};
    };

    // The plain note at beat 9 and the end of the hold at 15 get no flower of their own. A flower
    // on a hold or chain lasts to its end: beat 15 is 7500 ms and beat 21 is 10500. Each one dies
    // 200 ms after its note ends.
    EXPECT_THAT(each(chart.flowerSchedule(), times), ElementsAre(ElementsAre(980, 3450, 3950, 4200, 4000, 4500),
                                                                 ElementsAre(3480, 5550, 6050, 7700, 7500, 7910),
                                                                 ElementsAre(4980, 5980, 6350, 10700, 10500, 10910),
                                                                 ElementsAre(4980, 5980, 6350, 10700, 10500, 11000)));
    EXPECT_THAT(each(chart.flowerSchedule(), &NoteFlowerEvent::zOrder), ElementsAre(200000, 199999, 199998, 199997));
    // A horizontal 1 means the outer margin on either side: 1136 - 50 = 1086 on the right, 50 on
    // the left.
    EXPECT_EQ(chart.flowerSchedule()[0].position, Vec2(1086, 540));
    EXPECT_EQ(chart.flowerSchedule()[1].position, Vec2(50, 50));
}

TEST(Chart, AMalformedFileIsLoggedAndHasNoNotes) {
    const std::string good = chartText({{1}});
    const std::vector<std::string> malformed = {
        "",
        "[]",
        good.substr(0, good.size() / 2),
        StrTool::replaceAll(good, "m_nHot", "m_nCold"),
        StrTool::replaceAll(good, R"("m_operation":1)", R"("m_operation":"tap")"),
        chartText({{1}}, {.beatsPerBar = 0}),
        chartText({{1}}, {.bpm = -120}),
        chartText({{1}}, {.musicStartBeat = 1e30}),
        chartText({{1}, tempoChange(4, 0)}),
        chartText({{1, EOperation_TouchDown}, {1e12, EOperation_TouchUp}}),
        chartText({{90'000}}, {.bpm = 1}),
        chartText({{.beat = 1, .position = {1e30, 0}}}),
    };
    // Shows that the undamaged text gives one note, so that the zeros below come from the damage.
    ASSERT_EQ(Chart(ChartSheet::read(good), kField).noteCount(), 1);
    for (const std::string& text : malformed) {
        // Declared before the redirect, whose callback writes to it, so that it outlives the
        // redirect.
        std::string log;
        const base::LogRedirect redirect([&](const std::string& line) { log += line; });
        EXPECT_EQ(Chart(ChartSheet::read(text), kField).noteCount(), 0) << text;
        EXPECT_THAT(log, testing::HasSubstr("malformed")) << text;
    }
}

// Under the sanitizers this also shows that such a chart is freed, and without deep recursion.
TEST(Chart, TakesAChainOfTwentyThousandNotes) {
    std::vector<ChartEvent> events;
    for (int index = 0; index < 20'000; ++index) {
        events.push_back({index * 0.5, EOperation_TurnNode, kLeft, kCircle});
    }
    const Chart chart = compile(events);

    ASSERT_EQ(chart.noteCount(), 20'000);
    EXPECT_EQ(chart.notes(kLeft).back()->m_chainFirst, chart.notes(kLeft).front());
}

TEST(MusicplayerCurve, RunsThroughItsControlPoints) {
    using Kind = MusicplayerCurve::Kind;
    struct Case {
        Vec2 start, through, end;
        Kind kind;
        Vec2 middle;
        float length;
    };
    // The third case goes the long way round the unit circle, since its middle point lies opposite
    // its start: three quarters of 2 pi. A middle point on the start, or only 0.001 off the line,
    // gives a straight segment. Equal ends give a point, whose length is 0.01 and not zero.
    for (const Case& expected : std::vector<Case>{
             {{1, 0}, {0, 1}, {-1, 0}, Kind::Arc, {0, 1}, engine::kPi},
             {{1, 0}, {0, -1}, {-1, 0}, Kind::Arc, {0, -1}, engine::kPi},
             {{1, 0}, {-1, 0}, {0, 1}, Kind::Arc, {-0.7071f, -0.7071f}, 1.5f * engine::kPi},
             {{0, 0}, {0, 0}, {0, 1}, Kind::Segment, {0, 0.5f}, 1},
             {{0, 0}, {0.5f, 0.001f}, {1, 0}, Kind::Segment, {0.5f, 0}, 1},
             {{1, 1}, {0, 0}, {1, 1}, Kind::Point, {1, 1}, 0.01f},
         }) {
        const MusicplayerCurve curve(expected.start, expected.through, expected.end);
        EXPECT_EQ(curve.kind(), expected.kind);
        EXPECT_NEAR(curve.length(), expected.length, 1e-3);
        EXPECT_LT(curve.getPositionT(0.5f).distance(expected.middle), 1e-3);
        EXPECT_LT(curve.getPositionT(1).distance(expected.end), 1e-3);
    }
}

TEST(MusicplayerCurve, CapsTheTailOfAHugeArc) {
    EXPECT_EQ(MusicplayerCurve({0, 0}, {0, 0}, {0.501f, 0}).tailPoints(kField, kLeft).size(), 251u);
    // The middle point lies behind the start. Being 1e-5 off the line makes a circle with a radius
    // of about 100,000, and the way round it is over 600,000 long, so the number of points has to
    // be limited.
    for (const float offLine : {0.f, 1e-5f}) {
        EXPECT_LE(MusicplayerCurve({0, 0}, {-1, offLine}, {1, 0}).tailPoints(kField, kLeft).size(), 4001u);
    }
}

}  // namespace
