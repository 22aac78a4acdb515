/*
 * Checks how the play clock and the music track are kept together, by moving both forward by hand.
 * A test can also let the sound run on alone, and so see whether the clock seats the track anew.
 */
#include <gtest/gtest.h>

#include "audio/Output.h"
#include "core/sound/Sound.h"
#include "core/sound/SoundSystem.h"
#include "play/PlayClock.h"
#include "support/platform/Paths.h"

namespace {

constexpr float kFrameMs = 10;

class PlayClockTest : public testing::Test {
protected:
    void run(PlayClock& clock, int frames) {
        for (; frames > 0; --frames) {
            clock.advance(kFrameMs);
            _audio.advance(kFrameMs / 1000.0);
        }
    }

    audio::ManualOutput _audio;
    std::shared_ptr<SoundSystem> _sounds = SoundSystem::create(nullptr, nullptr);
    std::shared_ptr<Sound> _track =
        _sounds->loadMusic(support::documentsFolder() + "Music/firefly_waltz.ogg", audio::StreamStart::Decoded);
};

TEST_F(PlayClockTest, SeatsTheTrackAfterTheLeadInLaterByBothLatencies) {
    PlayClock clock(*_sounds, _track, 2000, 30);
    clock.start();
    clock.setDelayTimeInMs(50);
    run(clock, 200);
    EXPECT_EQ(_track->getPlayPositionInMs(), 0);
    // The 2000 ms that were played, plus 30 of device latency and 50 of the player's delay.
    EXPECT_EQ(clock.shownMs(), 2080);
    EXPECT_FALSE(clock.isPlayEnd());

    run(clock, 100);
    EXPECT_NEAR(_track->getPlayPositionInMs(), 1000 - 80, 0.1);
    EXPECT_EQ(clock.shownMs(), 3000);
}

TEST_F(PlayClockTest, APauseSeatsTheTrackAnewAndANewDelayMovesTheClock) {
    PlayClock clock(*_sounds, _track, 0, 30);
    clock.start();
    run(clock, 100);
    _audio.advance(0.2);
    clock.pauseTrack();
    clock.advance(0);
    // The track stood 200 ms too far after the sound ran on alone. It is seated again from the
    // clock: 1000 - 30.
    EXPECT_NEAR(_track->getPlayPositionInMs(), 970, 0.1) << "the music had run ahead";

    clock.pauseTrack();
    clock.setDelayTimeInMs(50);
    EXPECT_NEAR(clock.nowMs(), 1050, 0.1);
    run(clock, 10);
    EXPECT_NEAR(_track->getPlayPositionInMs(), 1070, 0.1);
}

TEST_F(PlayClockTest, GoingOnInTheLastTenthOfASecondEndsTheSong) {
    constexpr int kMusicAheadMs = 500;
    PlayClock clock(*_sounds, _track, 0, -kMusicAheadMs);
    clock.start();
    // With a latency of -500 the track is seated 500 ms ahead of the clock, so this leaves it 50
    // ms before its end.
    clock.advance(_track->getLengthInMs() - kMusicAheadMs - 50);
    clock.pauseTrack();
    ASSERT_FALSE(clock.isPlayEnd());
    clock.advance(kFrameMs);
    EXPECT_TRUE(clock.isPlayEnd());
}

}  // namespace
