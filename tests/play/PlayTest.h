#pragma once

#include "core/GameManager.h"
#include "core/Preference.h"
#include "play/MusicPlayer.h"
#include "support/ChartText.h"
#include "support/ClientTest.h"
#include "support/Fingers.h"

/// Plays in the real game, as a new player whose belongings modify nothing.
class PlayTest : public support::ClientTest {
protected:
    static constexpr int kChartId = 11;
    static constexpr const char* kChartFile = "MusicGameData/firefly_waltz_1.json";

    /// The device has no latency.
    PlayTest();

    /// Before `logIn`: judges by the round numbers of Tuning.h.
    void useTestTuning();
    void logIn(const support::GameOptions& options = {});
    GameManager& state() const { return *game().getGameManager(); }
    static MusicPlayer& player() { return support::musicPlayer(); }
    static Score score() { return player().getGameScore(); }

    /// Logs in with the test tuning, and starts a free play of these events.
    void play(const std::vector<support::ChartEvent>& events, const support::ChartHeader& header = {});
    /// Tells the server, and goes through the loading scene to the start panel.
    void openGate(int chapter, int gate);
    /// Runs until the clock is a hair past this time.
    void runTo(double timeMs);
    /// Runs to this time with fingers that hit every note.
    void playTo(support::Fingers& fingers, double timeMs);
    /// Ends the song the quick way: with one frame that is as long as the rest of it.
    void skipToEnd();
    /// Whether a change to that scene has been asked for.
    bool turnedTo(SceneIds::EScene id) const;

    /// The sprites of this frame that are in the scene, also on layers that are only shown through a capture.
    std::vector<engine::Sprite*> spritesOf(const std::string& frame) const;
};
