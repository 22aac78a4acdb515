/*
 * Plays two file-driven animations from small assets written on the spot, then checks drawn pixels
 * and reported events. Both fixtures write their files before creating the animation that loads
 * them, and install callbacks that append to a vector. The tests compare that vector with an exact
 * list, so order and duplicates count. director().step is one frame of the given length, however
 * long, while advance splits the time into short frames.
 */
#include "animation/SkeletonAnimation.h"
#include "animation/VectorAnimation.h"
#include "base/MissingResources.h"
#include "support/platform/EngineTest.h"

namespace animation {
namespace {

using engine::kRed;
using support::isNear;
using testing::ElementsAre;

// Frame numbers start at 0, so -1 can't be mistaken for one when both go into the same list.
constexpr int kEnd = -1;

class VectorAnimationTest : public support::EngineTest {
protected:
    VectorAnimationTest() {
        resources.write("slide.gaf", R"({"size": [201, 100], "fps": 10, "frames": 4, "parts": [
            {"type": "panel", "fill": "#FF0000", "size": [20, 20], "keys": {"pos": [[0, [0, 0]], [4, [200, 0]]]}}]})");
        flash = open("slide.gaf");
    }

    VectorAnimation* open(const std::string& path) {
        VectorAnimation* opened = add(VectorAnimation::create(path));
        opened->setFrameCallback([this](VectorAnimation*, int frame) { reported.push_back(frame); });
        opened->setCompletionCallback([this] { reported.push_back(kEnd); });
        return opened;
    }

    VectorAnimation* flash;
    std::vector<int> reported;
};

TEST_F(VectorAnimationTest, ItsPartsMoveWithinTheCentredSceneAndFadeWithIt) {
    flash->centerOn({300, 300});
    advance(1);
    draw();
    // The clock ran before start, so the panel is still at its first key, the scene's lower left
    // corner: 300 - 201 / 2 = 199.5, drawn from the whole pixel 200, and 300 - 100 / 2 = 250.
    EXPECT_EQ(countPixels({200, 250, 20, 20}, kRed), 400);

    flash->setTimeScale(0.5f);
    flash->start();
    // At half speed 0.2 s covers 0.1 s, one frame at 10 fps, so the panel has moved 50 of its 200
    // points and spans 250 to 270 on both axes.
    advance(0.2f);
    flash->pause();
    advance(1);
    flash->setOpacity(128);
    draw();
    EXPECT_THAT(pixel(260, 260), isNear(engine::Color(128, 0, 0)));
}

TEST_F(VectorAnimationTest, EachFrameAndTheEndAreReportedOncePerPlayWhateverTheStep) {
    // The animation lasts 0.4 s, and 40 steps of even 0.016 s add up to 0.64 s, so every step size
    // reaches the end.
    for (const float stepSeconds : {0.016f, 0.1f, 0.25f, 30.0f}) {
        flash->pause();
        flash->start();
        for (int step = 0; step < 40; ++step) {
            director().step(stepSeconds);
        }
        EXPECT_THAT(std::exchange(reported, {}), ElementsAre(0, 1, 2, 3, kEnd)) << stepSeconds;
        EXPECT_FALSE(flash->isPlaying());
    }
}

TEST_F(VectorAnimationTest, ALoopNeverEndsAndALongStepDoesNotReplayTheRoundsItSkips) {
    flash->setLooped(true);
    flash->start();
    director().step(0.15f);
    // 40 s is exactly 100 rounds of 0.4 s, so the clock lands at 0.15 s into a round again: 2 and
    // 3 finish the old round, then 0 and 1 belong to the one it lands in.
    director().step(40);

    EXPECT_THAT(reported, ElementsAre(0, 1, 2, 3, 0, 1));
}

TEST_F(VectorAnimationTest, ACallbackMayStopRestartOrRemoveIt) {
    int plays = 0;
    flash->setFrameCallback([&](VectorAnimation* sender, int frame) {
        reported.push_back(frame);
        // plays goes up just on frame 1, so the restart happens once and the second play runs
        // through. Stopping on the last frame also keeps kEnd out of the list.
        if (frame == 1 && ++plays == 1) {
            sender->start();
        } else if (frame == sender->getTotalFrameCount() - 1) {
            sender->stop();
            sender->removeFromParent();
        }
    });
    flash->start();
    for (int step = 0; step < 3; ++step) {
        director().step(5);
    }

    EXPECT_THAT(reported, ElementsAre(0, 1, 0, 1, 2, 3));
}

TEST_F(VectorAnimationTest, AMissingFileStillReportsItsLastFrameAndItsEnd) {
    open("absent.gaf")->start();
    advance(1);

    EXPECT_THAT(reported, ElementsAre(0, kEnd));
    EXPECT_THAT(base::takeMissingResources(), ElementsAre("layout absent.gaf"));
}

class SkeletonAnimationTest : public support::EngineTest {
protected:
    SkeletonAnimationTest() {
        resources.write("arm.atlas", R"(<plist><dict><key>frames</key><dict><key>hand</key><dict>
            <key>frame</key><string>{{0,0},{8,8}}</string></dict></dict>
            <key>metadata</key><dict><key>textureFileName</key><string>arm.png</string></dict></dict></plist>)");
        engine::Image(8, 8, kRed).savePng(resources.path() + "arm.png");
        resources.write("arm.json", R"({"frames": 30, "parts": [
            {"keys": {"rotation": [[0, 0], [30, 90]]}, "children": [{"image": "hand", "pos": [0, 100]}]}]})");
        skeleton = add(SkeletonAnimation::create("arm.json", "arm.atlas"), {300, 300});
        skeleton->setCompletionCallback([this](int track) { endedTracks.push_back(track); });
    }

    SkeletonAnimation* skeleton;
    std::vector<int> endedTracks;
};

TEST_F(SkeletonAnimationTest, APartTurnsWithItsBoneAndTheEndIsReportedOnceAcrossALongFrame) {
    // The hand sits 100 points above the joint, so a quarter turn clockwise carries it from (300,
    // 400) to (400, 300).
    skeleton->setAnimation(2, "animation", false);
    draw();
    EXPECT_THAT(pixel(300, 400), isNear(kRed));

    director().step(30);
    advance(1);
    draw();
    EXPECT_THAT(pixel(400, 300), isNear(kRed));
    EXPECT_THAT(endedTracks, ElementsAre(2));
}

TEST_F(SkeletonAnimationTest, ALoopDoesNotEndAndAnUnknownAnimationEndsAtOnce) {
    skeleton->setAnimation(0, "animation", true);
    advance(3);
    EXPECT_THAT(endedTracks, testing::IsEmpty());

    skeleton->setAnimation(0, "dance", false);
    advance(0.1f);
    EXPECT_THAT(endedTracks, ElementsAre(0));
    EXPECT_THAT(base::takeMissingResources(), ElementsAre("animation arm.json: dance"));
}

}  // namespace
}  // namespace animation
