#include "animation/VectorAnimation.h"
#include "engine/widgets/Button.h"
#include "scenes/helpers/MenuMusic.h"
#include "support/GameTest.h"
#include "ui/story/StoryPlayer.h"

namespace {

using namespace support;

class StoryPlayerTest : public GameTest {
protected:
    /// A script of these events over the pictures and the music of the opening film.
    void open(const std::string& events) {
        startOnStillScene();
        fadeOutMusic();
        const std::string script = "flash/section_0/test.json";
        documents().write(
            script,
            R"({"layout": [{"gaf": "scenery"}, {"spine": "cast"}, {"ogg": "theme"}], "event": [)" + events + "]}");
        player = StoryPlayer::create(&game(), game().getDocumentDir() + script);
        ASSERT_TRUE(player);
        scene()->addChild(player->getRootNode());
    }

    void play(float seconds) {
        for (float played = 0; played < seconds; played += kFrameSeconds) {
            player->tick(kFrameSeconds);
            step();
        }
    }

    bool isHeard() {
        takeLoudness();
        play(0.5F);
        return takeLoudness() > 0;
    }

    static int sceneryFrame() { return find<animation::VectorAnimation>("stage/scenery")->getCurrentFrameIndex(); }

    std::shared_ptr<StoryPlayer> player;
};

TEST_F(StoryPlayerTest, WaitsForResumeAndThenFiresOneEventATick) {
    open(R"({"time": 2, "start_gaf": "scenery"}, {"time": 2, "start_spine": "cast"}, {"time": 2, "end": 1})");
    player->tick(5);
    player->resume();
    player->tick(2);
    EXPECT_FALSE(isShown("stage/scenery"));

    player->tick(0.01F);
    EXPECT_TRUE(isShown("stage/scenery"));
    EXPECT_FALSE(isShown("stage/cast"));
    player->tick(0);
    EXPECT_TRUE(isShown("stage/cast"));
    EXPECT_FALSE(player->isFinished());
    player->tick(0);
    EXPECT_TRUE(player->isFinished());
    advance(1.1F);
    EXPECT_EQ(findNode("stage")->getOpacity(), 0);
}

TEST_F(StoryPlayerTest, PauseHoldsPicturesMusicAndLines) {
    open(R"({"time": 0, "start_gaf": "scenery"}, {"time": 0, "start_spine": "cast"}, {"time": 0, "start_ogg": "theme"},
            {"time": 1.2, "stop_spine": "cast"}, {"time": 3, "msg": "Later"})");
    player->resume();
    play(1.5F);
    EXPECT_TRUE(isHeard());

    tap("pause");
    const int frame = sceneryFrame();
    play(3);
    EXPECT_FALSE(isHeard());
    EXPECT_EQ(sceneryFrame(), frame);
    EXPECT_EQ(textOf("message"), "");
    EXPECT_EQ(find<engine::Button>("pause")->getPictureName(), "story_player/ksh2.png");

    tap("pause");
    play(2);
    EXPECT_TRUE(isHeard());
    EXPECT_GT(sceneryFrame(), frame);
    EXPECT_EQ(textOf("message"), "Later");
    EXPECT_EQ(find<engine::Button>("pause")->getPictureName(), "story_player/zt.png");
    EXPECT_TRUE(findNode("stage/cast")->isPaused()) << "a stopped skeleton stays stopped";
}

TEST_F(StoryPlayerTest, SkipEndsItAtOnceWithoutAFade) {
    open(R"({"time": 0, "start_gaf": "scenery"}, {"time": 1, "msg": "Never"})");
    player->resume();
    play(0.1F);

    tap("skip");
    EXPECT_TRUE(player->isFinished());
    play(2);
    EXPECT_EQ(findNode("stage")->getOpacity(), engine::kOpaque);
    EXPECT_EQ(textOf("message"), "");
}

}  // namespace
