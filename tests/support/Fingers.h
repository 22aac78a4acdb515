#pragma once

#include <functional>
#include <vector>

#include "play/judge/NoteCursor.h"

class MusicPlayer;

namespace support {

class GameDriver;

/// Plays a chart through real touches: taps and holds on their flowers, flicks, and follows trails and chains.
class Fingers {
public:
    /// `latenessMs` shifts every touch; a negative value is early.
    explicit Fingers(const MusicPlayer& player, double latenessMs = 0);

    /// Call before each frame. Every touch comes at the frame that is nearest to its time.
    void play(float frameSeconds);
    std::size_t fingersDown() const { return _down.size(); }

private:
    struct Finger {
        int id;
        const NoteEvent2* note;
        engine::Vec2 point;
    };

    void press(const NoteEvent2& note);
    /// False once the finger has done its part.
    bool follow(Finger& finger, double nowMs) const;
    engine::Vec2 onScreen(engine::Vec2 playPoint) const;

    const MusicPlayer& _player;
    double _latenessMs;
    NoteCursor _notes;
    std::vector<Finger> _down;
    int _nextId = 1;
};

/// The player of the present or last play.
MusicPlayer& musicPlayer();

/// For a logged-in player: goes straight to the start panel of a free play, without telling the server.
void openFreePlay(GameDriver& driver, int schemeId, std::vector<int> props = {});

/// Waits for the play scene, taps the guide away and presses its start button. Returns as the clock starts.
void startSong(GameDriver& driver);

/// Plays the running song, and returns once the play scene has asked for the next scene.
void finishSong(GameDriver& driver, double latenessMs = 0, const std::function<void()>& eachFrame = {});

/// Both start the song and return once the play scene has asked for the next scene.
void playSongPerfectly(GameDriver& driver);
/// Touches no note, and gives up when life has run out.
void letSongPass(GameDriver& driver);

}  // namespace support
