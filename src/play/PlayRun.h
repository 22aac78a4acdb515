#pragma once

#include <memory>
#include <vector>

#include "net/client/Callbacks.h"
#include "scenes/flow/SceneIds.h"

struct GameBuff;
class GameManager;
class MusicPlayer;
class RGame;

/// What the mode of the play state means for a play: how it begins, its songs and its buff, and what follows when a
/// song ends, is restarted or is left. A run is the songs of a challenge gate or of an activity, played in a row.
class PlayRun {
public:
    explicit PlayRun(RGame& game);

    bool isRun() const;
    /// These two are 0 outside the challenge mode.
    int chapterId() const;
    int gateNumber() const;
    /// Whether this is one of the gates that teach a kind of note.
    bool showsHands() const;
    /// Null unless the challenge gate has one.
    std::shared_ptr<GameBuff> loadBuff() const;

    /// Asks the server to begin the play, which uses up these props. Without a mode nothing is sent.
    void sendBeginRequest(const std::vector<int>& propIds, const StatusCallback& begun) const;
    /// For a player who has no stamina to begin with.
    void offerStamina() const;

    /// Books the player's result in the play state, and returns the scene that follows.
    SceneIds::EScene finishSong(const MusicPlayer& player) const;
    /// Returns to the mode's scene without a result.
    void leave() const;

    bool hasStaminaToRestart() const;
    /// Asks the server to begin again, and only then forgets the results and turns to the first song.
    void restart() const;

private:
    /// Empty outside a run, and for a gate or an activity that the stores do not know.
    std::vector<int> schemes() const;
    SceneIds::EScene modeScene() const;

    RGame& _game;
    GameManager& _state;
};
