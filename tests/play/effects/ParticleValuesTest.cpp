/*
 * Checks the values that drive particles: generators and time lines read from JSON, and the motion
 * that combines them into a pose. Small helpers turn a piece of JSON text into a generator or
 * line, which is then sampled and compared with numbers worked out by hand. The motion tests
 * advance one particle by a single step and look at both the pose returned and the state left in
 * the motion.
 */
#include "play/effects/particles/EffectJson.h"
#include "play/effects/particles/ParticleMotion.h"
#include "support/platform/EngineTest.h"

namespace {

using engine::Vec2;
using support::isNear;
using testing::ElementsAre;

template <class Read>
auto fromJson(Read read, const std::string& text) {
    // The document ends with this call, so what the reader returns must not refer to it.
    const base::JsonDocument document(text);
    return read(document.root());
}

template <class Read>
auto generatorOf(Read read, const std::string& form) {
    // The readers look a generator up by its key, so the form is wrapped in an object under
    // "value".
    return fromJson([read](base::Json file) { return read(file, "value"); }, R"({"value": )" + form + "}");
}

template <class Generator>
auto firstSix(const Generator& generator) {
    // Braces evaluate their elements from left to right, so the array holds the values in the
    // order they were generated.
    return std::array{generator->generate(), generator->generate(), generator->generate(),
                      generator->generate(), generator->generate(), generator->generate()};
}

TEST(ParticleGenerators, SegmentsIncludeBothEndsAndSurviveEmptyRanges) {
    const auto floats = [](const char* form) { return firstSix(generatorOf(effect_json::floatGenerator, form)); };
    // Four segments of 0.25 have five ends, so the sequence starts again at the sixth value.
    // Without "seg_num" there is one segment, and the values alternate between its ends.
    EXPECT_THAT(floats(R"({"segment": {"max": 1, "seg_num": 4}})"), ElementsAre(0, 0.25f, 0.5f, 0.75f, 1, 0));
    EXPECT_THAT(floats(R"({"segment": {"min": 4, "max": 2, "seg_num": 2}})"), ElementsAre(4, 3, 2, 4, 3, 2));
    EXPECT_THAT(floats(R"({"segment": {"max": 8}})"), ElementsAre(0, 8, 0, 8, 0, 8));
    EXPECT_THAT(floats(R"({"random": {"min": 5, "max": 2}})"),
                testing::Each(testing::AllOf(testing::Ge(2), testing::Le(5))));
    EXPECT_THAT(firstSix(IIntGenerator::createSegmentIncrease(0, 3)), ElementsAre(0, 1, 2, 3, 0, 1));
    // A range that ends before it starts stays at its start.
    EXPECT_THAT(firstSix(IIntGenerator::createSegmentIncrease(2, 1)), testing::Each(2));
}

TEST(ParticleGenerators, PositionsKeepToTheirShapes) {
    const auto points = [](const char* form) { return firstSix(generatorOf(effect_json::positionGenerator, form)); };
    for (const Vec2 point : points(R"({"random_round": {"center": [10, 0], "r": 50}})")) {
        EXPECT_NEAR(point.distance({10, 0}), 50, 1e-3);
    }
    for (const Vec2 point : points(R"({"random_ring": {"r_min": 20, "r_max": 50}})")) {
        // A distance within 15 of 35 is one from 20 to 50, with a little room for rounding.
        EXPECT_NEAR(point.length(), 35, 15.001);
    }
    for (const Vec2 point : points(R"({"random_rect": {"x_min": 1, "x_max": 2, "y_min": 30, "y_max": 40}})")) {
        EXPECT_TRUE(engine::Rect(1, 30, 1, 10).contains(point));
    }
    const auto around = points(R"({"segment": {"r": 10, "seg_num": 4}})");
    // Four segments of a full circle are quarter turns, so the fifth point is the first again.
    EXPECT_THAT(around[1], isNear(around[0].perpendicular()));
    EXPECT_THAT(around[4], isNear(around[0]));

    const auto inwards = generatorOf(effect_json::directionGenerator, R"({"to_center": {"offset": 180}})");
    // From (5, 5) to (5, 15) the angle is 90, and the offset of 180 turns it to 270.
    EXPECT_NEAR(inwards->generate({5, 15}, {5, 5}), 270, 1e-3);
}

TEST(ParticleTimeLine, IsSortedClampedAndReadFromItsTable) {
    const auto line = fromJson(CreateTimeLineFloat, R"([0.5, 10, 0, 0, "ignored"])");
    // The table answers for a time 0.0005 earlier: 20 * 0.2495 = 4.99 here, and 2000 * 0.9995 =
    // 1999 below.
    EXPECT_FLOAT_EQ(line->GetValue(0.25f), 4.99f);
    EXPECT_EQ(line->GetValue(-1), 0);
    EXPECT_EQ(line->GetValue(7), 10);
    line->ClearNode();
    EXPECT_EQ(line->GetValue(0.5f), 0);
    line->AddNode(0.9f, 3);
    // A single node sets the value for the whole line, before its time as well.
    EXPECT_EQ(line->GetValue(0), 3);
    EXPECT_THAT(fromJson(CreateTimeLineVec2, "[0, 0, 0, 1, 2000, -2000]")->GetValue(1), isNear(Vec2(1999, -1999)));
}

TEST(ParticleMotion, AccelerationsActAlongAcrossAndOutwards) {
    // Acceleration (20, 0) + (0, 50) + (0, 30) for half a second turns the velocity (20, 0) into (30, 40).
    ParticleMotion motion{.position = {0, 10},
                          .speed = 20,
                          .forwardAcceleration = 20,
                          .sidewaysAcceleration = 50,
                          .outwardAcceleration = 30,
                          .rotationSpeed = 90,
                          .lifeSeconds = 1};
    const ParticlePose pose = motion.advance({}, 0.5f);
    EXPECT_FLOAT_EQ(motion.speed, 50);
    EXPECT_THAT(pose.heading, isNear(Vec2(0.6f, 0.8f), 1e-5f));
    // The new velocity applies to the whole step: (0, 10) + (30, 40) * 0.5.
    EXPECT_THAT(pose.position, isNear(Vec2(15, 30)));
    EXPECT_EQ(pose.rotation, 45);
}

TEST(ParticleMotion, LinesShapeWhatIsShownButNotWhatIsStored) {
    const ParticleLines lines{.size = fromJson(CreateTimeLineFloat, "[0, 1, 1, 3]"),
                              .speed = fromJson(CreateTimeLineFloat, "[0, 0.5]"),
                              .color = fromJson(CreateTimeLineColor, "[0, 255, 510, 51]"),
                              .positionOffset = fromJson(CreateTimeLineVec2, "[0, 7, 0]"),
                              .directionOffset = fromJson(CreateTimeLineFloat, "[0, 90]")};
    ParticleMotion motion{.speed = 100, .color = {200, 200, 200}, .opacity = 300, .lifeSeconds = 2, .ageSeconds = 1};
    const ParticlePose pose = motion.advance(lines, 0.2f);
    // Half the speed for 0.2 seconds is 10, turned by 90 degrees to point up; the offset then adds
    // 7 to x.
    EXPECT_THAT(pose.position, isNear(Vec2(7, 10)));
    // Lines are read at the age before the step, 1 of 2 seconds. There the size line gives 1 + 2 *
    // 0.4995 = 1.999, and not the 2.199 of age 1.2.
    EXPECT_NEAR(pose.size, 19.99f, 1e-3);
    // In the line's colours 255 means a factor of 1, so 510 doubles and 51 leaves a fifth. Results
    // above 255 wrap round: 400 becomes 144.
    EXPECT_EQ(pose.color, engine::Color(200, 400 - 256, 40, 300 - 256));
    EXPECT_THAT(motion.direction * motion.speed, isNear(Vec2(100, 0)));
}

}  // namespace
