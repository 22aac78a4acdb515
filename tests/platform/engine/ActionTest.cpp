/*
 * Runs actions on a sprite and reads its state at chosen moments. The fixture puts the sprite at
 * (100, 0), and count() makes actions that raise a shared counter, which tells how often a step
 * ran. advance plays time as short frames, 6 of them for 0.1 s, while director().step delivers it
 * as one long frame and so shows whether left-over time is passed on.
 */
#include "engine/actions/Actions.h"
#include "engine/render/AnimationCache.h"
#include "engine/scene/Sprite.h"
#include "support/platform/EngineTest.h"

namespace engine {
namespace {

using support::isNear;

class ActionTest : public support::EngineTest {
protected:
    Ref<Action> count() {
        return call([this] { ++calls; });
    }

    Sprite* node = add(Sprite::create(), {100, 0});
    int calls = 0;
};

TEST_F(ActionTest, EachChangeIsHalfDoneAtHalfTime) {
    node->setRotation(350);
    node->setScale(2);
    // The two moves must add up, so neither may overwrite the other's progress. Scale goes from 2
    // to 6 and is 4 halfway. Rotation takes the short way, from 350 to 390, so halfway it is 370,
    // read as 10.
    node->run(spawn(moveBy(1, {10, 0}), moveBy(1, {0, 20}), scaleBy(1, 3), rotateTo(1, 30), fadeTo(1, 55),
                    tintTo(1, {55, 255, 155})));
    advance(0.5f);
    EXPECT_THAT(node->getPosition(), isNear(Vec2(105, 10)));
    EXPECT_NEAR(node->getScale(), 4, 1e-3);
    EXPECT_NEAR(node->getRotation(), 10, 1e-3);
    EXPECT_EQ(node->getDisplayedColor(), Color(155, 255, 205, 155));
    advance(0.5f);
    EXPECT_EQ(node->getRunningActionCount(), 0);

    node->setPosition(100, 0);
    // Positive angles turn counterclockwise, so half of -180 takes (100, 0) to (0, -100).
    node->run(moveAround(1, {}, 100, -180));
    advance(0.5f);
    EXPECT_THAT(node->getPosition(), isNear(Vec2(0, -100)));
}

TEST(Easing, CurvesPassThroughKnownPoints) {
    const std::pair<const char*, float> atQuarter[] = {
        {"linear", 0.25f},       {"sineOut", 0.3827f},  {"quadIn", 0.0625f},
        {"cubicInOut", 0.0625f}, {"quartOut", 0.6836f}, {"quintOut", 0.7627f},
        {"expoIn", 0.0055f},     {"expoOut", 0.8232f},  {"backOut", 0.8174f}};
    for (const auto& [name, value] : atQuarter) {
        EXPECT_NEAR(ease(easingNamed(name).value(), 0.25f), value, 1e-3) << name;
        EXPECT_EQ(ease(easingNamed(name).value(), 1), 1) << name;
    }
    EXPECT_EQ(easingNamed("backOut"), Easing::BackOut);
    EXPECT_EQ(easingNamed("wobbly"), std::nullopt);
}

TEST_F(ActionTest, ALongFrameCarriesItsRestThroughSequencesAndRepeats) {
    // The repeats take 0.3 s and the spawn as long as its longer part, 0.2 s. That leaves 0.5 s of
    // the step, half the way from 100 to 200.
    node->run(
        sequence(repeat(sequence(delay(0.1f), count()), 3), spawn(delay(0.2f), delay(0.1f)), moveTo(1, {200, 0})));
    director().step(1);
    EXPECT_EQ(calls, 3);
    EXPECT_THAT(node->getPosition(), isNear(Vec2(150, 0)));
}

TEST_F(ActionTest, AnEndlessRepeatOfNoDurationRunsOnceAFrame) {
    // Without a limit of one round a frame, this would spin forever inside a single frame.
    node->run(repeatForever(count()));
    advance(0.1f);
    EXPECT_EQ(calls, 6);
}

TEST_F(ActionTest, ASequenceGoesOnAfterRemovingItsNodeButOtherActionsDoNot) {
    const WeakRef<Sprite> watched = node;
    // The sequence has to outlive the node it removes. count() touches the fixture alone, and the
    // fixture's node pointer must not be used once the node is gone.
    node->run(sequence(delay(0.1f), removeSelf(), count(), delay(0.1f), count()));
    node->run(sequence(delay(0.15f), call([] { ADD_FAILURE() << "outlived its node"; })));
    add(Node::create())->run(sequence(delay(0.1f), repeatForever(removeSelf())));
    advance(0.1f);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(scene->getChildren().empty());
    advance(0.1f);
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(watched.get(), nullptr);
}

TEST_F(ActionTest, CallbacksMayStopAndStartActions) {
    node->run(repeatForever(sequence(delay(0.1f), count(), call([this] {
                                         node->stopActionsByTag(5);
                                         node->run(moveTo(1, {}));
                                     }))),
              5);
    // The step has time for ten rounds, but the callback stops its own repeat in the first. The
    // move it starts gets none of this step, so the sprite is still at (100, 0) when paused.
    director().step(1);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(node->getActionByTag(5), nullptr);

    node->pause();
    advance(1);
    EXPECT_EQ(node->getPosition(), Vec2(100, 0));
    node->resume();
    advance(1);
    EXPECT_EQ(node->getPosition(), Vec2());
}

TEST_F(ActionTest, AnAnimationLoopsAndRestsOnItsLastFrame) {
    const auto animation = makeRef<FrameAnimation>();
    for (int width = 1; width <= 3; ++width) {
        animation->frames.push_back(makeRef<SpriteFrame>(Texture::createBlank(4, 4), Rect({}, {width, 1})));
    }
    animation->secondsPerFrame = 0.1f;
    animation->loops = 2;
    node->run(animate(animation));
    // The offset of half a picture keeps the checks away from the moments of change. The seventh,
    // at 0.65 s, falls after both loops of 0.3 s.
    director().step(0.05f);
    for (const int width : {1, 2, 3, 1, 2, 3, 3}) {
        EXPECT_EQ(node->getContentSize().width, width);
        director().step(0.1f);
    }
}

}  // namespace
}  // namespace engine
