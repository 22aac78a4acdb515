#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "play/rules/Judgement.h"
#include "play/rules/Score.h"

namespace engine {
class MultiTouchListener;
struct Touch;
}  // namespace engine
class Chart;
struct GameBuff;
struct GameFactor;
class RGame;
class RScene;

/// The play of one song: the chart that the play state names, on the layout of the play scene. It runs its units in
/// order and passes judgements between them; the rules and the pictures are theirs.
class MusicPlayer {
public:
    /// The new player is playing, with the clock at 0. Never empty.
    static std::shared_ptr<MusicPlayer> create(RScene& scene);
    explicit MusicPlayer(RScene& scene);
    ~MusicPlayer();
    MusicPlayer(const MusicPlayer&) = delete;
    MusicPlayer& operator=(const MusicPlayer&) = delete;

    RGame* getGame() const { return &_game; }
    /// False when the song's file could not be played. Such a play has ended before it began.
    bool hasSong() const;
    const Chart& chart() const;
    const std::string& getUserFlowerTag() const;
    const std::string& getUserNoteTag() const;

    // Frames.
    /// While paused only the life bar moves.
    void tick(float frameMs);
    /// Brings the off-screen layers up to date, for a frame that is about to be drawn.
    void captureLayers() const;

    // Running.
    void startPlay();
    bool isPlaying() const { return _isPlaying; }
    void pause();
    void resumePlayInstantly();
    /// Also shows the bonus panel, the first time.
    void resumePlayFirstTime();
    /// Touches and the pause button are off during the countdown.
    void resumePlayIn3Second();
    /// The same, with full life.
    void resumeRebornIn3Second();
    void stop();
    bool isPlayEnd() const;
    /// A life of exactly 0 is alive.
    bool isAlive() const;
    double getCurrentTimeInMs() const;
    float getCurrentTimeInPercent() const;

    // The user's settings.
    void changePlayNoteSpeed(float speed);
    void setDelayTimeInMs(int delayMs);
    /// These two are only kept: no rule plays the sound.
    void setNoteHitSound(std::string name) { _noteHitSound = std::move(name); }
    void setNoteHitSoundVolume(float volume) { _noteHitSoundVolume = volume; }

    // Modifiers.
    /// Replaces a factor restored from the continue record. The play uses up its counters.
    void setGameFactor(std::shared_ptr<GameFactor> factor);
    const GameFactor* getGameFactor() const;
    /// At most once.
    void setGameBuff(std::shared_ptr<GameBuff> buff);
    const GameBuff* getGameBuff() const { return _buff.get(); }

    // Results.
    /// Books a judgement and shows it.
    void jumpOperationResult(const Judgement& judgement);
    int getCombo() const;
    Score getGameScore() const;
    /// Writes the continue record of the play state.
    void recordGameData() const;

private:
    struct Units;

    void init();
    void tickNoteEvent2();
    void fireFeverEvent();
    void listenToTouches();
    void onTouchesBegan(const std::vector<engine::Touch>& touches);
    void onTouchesMoved(const std::vector<engine::Touch>& touches);
    void onTouchesEnded(const std::vector<engine::Touch>& touches);
    void onTouchesCancelled(const std::vector<engine::Touch>& touches) { onTouchesEnded(touches); }

    RGame& _game;
    std::unique_ptr<Units> _units;
    engine::Ref<engine::MultiTouchListener> _touchListener;
    std::shared_ptr<GameBuff> _buff;
    std::size_t _firedFeverEvents = 0;
    bool _isPlaying = false;
    std::string _noteHitSound;
    float _noteHitSoundVolume = 1;
};
