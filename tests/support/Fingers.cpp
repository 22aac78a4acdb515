/*
 * Turns the notes of a chart into touches, and drives whole songs with them. On each call `play`
 * first moves or lifts the fingers that are down, then puts down a new one for each touchable note
 * that has come due, unless it continues a chain. A finger stays in `_down` until `follow` reports
 * that its part is over. `finishSong` calls `play` once before each frame until the scene changes,
 * and needs a song that `startSong` has set running.
 */
#include "support/Fingers.h"

#include "core/GameManager.h"
#include "net/client/Callbacks.h"
#include "play/MusicPlayer.h"
#include "play/chart/MusicplayerCurve.h"
#include "support/GameDriver.h"
#include "support/steps/HubSteps.h"

using engine::Vec2;

namespace support {
namespace {

constexpr Vec2 kFlick{0, 60};
constexpr double kHopMs = 100;
constexpr float kLongestSongSeconds = 300;

// A span without length counts as complete, which also avoids a division by zero. From 1000 to
// 3000, a time of 1500 gives 0.25.
float progress(double fromMs, double toMs, double nowMs) {
    return toMs > fromMs ? static_cast<float>(std::clamp((nowMs - fromMs) / (toMs - fromMs), 0.0, 1.0)) : 1;
}

}  // namespace

Fingers::Fingers(const MusicPlayer& player, double latenessMs)
    : _player(player), _latenessMs(latenessMs), _notes(player.chart()) {}

void Fingers::play(float frameSeconds) {
    // Half a frame is added so that a touch may come slightly early instead of up to a frame late.
    // With frames of 20 ms, a note at 1009 is pressed at 1000 and one at 1011 at 1020.
    const double nowMs = _player.getCurrentTimeInMs() - _latenessMs + frameSeconds * 1000 / 2;
    std::erase_if(_down, [&](Finger& finger) {
        const bool isDone = !follow(finger, nowMs);
        if (isDone) {
            GameDriver::fingerUp(finger.id, finger.point);
        }
        return isDone;
    });
    for (const EOperationSide side : kBothSides) {
        // Several notes can come due in one frame. The cursor moves on even past notes that are
        // not pressed, or the loop would never end. Notes that follow a turn are left to the
        // finger that began the chain.
        for (const NoteEvent2* note = _notes.getCurrentNote(side); note != nullptr && note->m_fTimeInMs <= nowMs;
             note = _notes.getCurrentNote(side)) {
            _notes.nextCurrentNote(side);
            if (note->isTouchable() && !note->followsTurn()) {
                press(*note);
            }
        }
    }
}

void Fingers::press(const NoteEvent2& note) {
    const Vec2 anywhere = _player.chart().field().middleOf(note.m_operationSide, 0.3f);
    Finger finger{_nextId++, &note, onScreen(note.bearsFlower() ? note.m_vPosition : anywhere)};
    GameDriver::fingerDown(finger.id, finger.point);
    if (note.m_operation == EOperation_FastSlide) {
        finger.point += kFlick;
        GameDriver::fingerMove(finger.id, finger.point);
    }
    _down.push_back(finger);
}

bool Fingers::follow(Finger& finger, double nowMs) const {
    const NoteEvent2& note = *finger.note;
    const float share = progress(note.m_fTimeInMs, note.m_fEndTimeInMs, nowMs);
    // A finger in a chain rests on its node and moves on during the last 100 ms: with an end at
    // 2000, it is halfway to the next node at 1950. The last node has no successor, so there the
    // finger ends like any other.
    const NoteEvent2* nextNode = note.leadsTurn() ? getNextTurnNoteEvent2(note) : nullptr;
    if (nextNode != nullptr) {
        // The last flower counts as soon as it is reached, so the finger rests and moves on just in time.
        if (const float hop = progress(note.m_fEndTimeInMs - kHopMs, note.m_fEndTimeInMs, nowMs); hop > 0) {
            finger.point = onScreen(engine::mix(note.m_vPosition, nextNode->m_vPosition, hop));
            GameDriver::fingerMove(finger.id, finger.point);
        }
        finger.note = share < 1 ? &note : nextNode;
        return true;
    }
    // The move is also sent when the share reaches 1, so `play` lifts the finger at the very end
    // of the trail.
    if (note.isHoldStart() && note.m_operationFlowerBorn == EOperationFlowerBorn_Circle) {
        const MusicplayerCurve trail(note.m_vFlowerPosition0, note.m_vFlowerPosition1, note.m_vFlowerPosition2);
        const PlayField& field = _player.chart().field();
        finger.point = onScreen(field.convertFlowerToWorld(trail.getPositionT(share), note.m_operationSide));
        GameDriver::fingerMove(finger.id, finger.point);
    }
    return share < 1;
}

Vec2 Fingers::onScreen(Vec2 playPoint) const {
    const engine::Size layer = _player.chart().field().size;
    return {playPoint.x / layer.width * engine::kDefaultDesignSize.width,
            playPoint.y / layer.height * engine::kDefaultDesignSize.height};
}

MusicPlayer& musicPlayer() {
    return *RGame::getInstance()->getMusicPlayer();
}

void openFreePlay(GameDriver& driver, int schemeId, std::vector<int> props) {
    GameManager& state = *driver.game().getGameManager();
    driver.stepUntil([&] { return !driver.game().isTurningScene(); });
    state.clearGameManager();
    state.gameMode = EGameMode_Free;
    state.schemeId = schemeId;
    state.props = std::move(props);
    driver.goToScene(SceneIds::EScene_GamePlay);
}

void startSong(GameDriver& driver) {
    driver.waitForScene(SceneIds::EScene_GamePlay);
    driver.settle();
    dismissGuide(driver);
    driver.tap("start_panel_back/button_start");
    driver.stepUntil([] { return musicPlayer().isPlaying(); });
}

void finishSong(GameDriver& driver, double latenessMs, const std::function<void()>& eachFrame) {
    Fingers fingers(musicPlayer(), latenessMs);
    driver.stepUntil(
        [&] {
            fingers.play(kFrameSeconds);
            callIfSet(eachFrame);
            return driver.game().isTurningScene();
        },
        kLongestSongSeconds);
}

void playSongPerfectly(GameDriver& driver) {
    startSong(driver);
    finishSong(driver);
}

void letSongPass(GameDriver& driver) {
    startSong(driver);
    // The music can stop while the scene stays, and only then is there a button to tap.
    driver.stepUntil([&] { return driver.game().isTurningScene() || !musicPlayer().isPlaying(); }, kLongestSongSeconds);
    if (!driver.game().isTurningScene()) {
        driver.settle();
        dismissGuide(driver);
        driver.tap("button_giveup");
    }
}

}  // namespace support
