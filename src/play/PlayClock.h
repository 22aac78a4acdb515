#pragma once

#include <memory>

class Sound;
class SoundSystem;

/// The play's own time, moved by the frames, and the song's track. The track is seated on the clock when it starts or
/// goes on after a pause; in between both run freely.
class PlayClock {
public:
    /// Waits a bounded time until the track is ready. Without a track that can be played, the song has ended.
    PlayClock(SoundSystem& sounds, std::shared_ptr<Sound> track, double musicStartMs, int deviceLatencyMs);

    bool hasTrack() const { return _track != nullptr; }
    double nowMs() const { return _nowMs; }
    /// The time by which notes are placed: it runs ahead by the latencies while the track stands at its start.
    double shownMs() const;
    /// The time at which the track runs out.
    double endMs() const;

    /// Goes back to 0, with the track ready to be seated.
    void start();
    void advance(float frameMs);
    /// The next `advance` seats the track again.
    void pauseTrack();
    void stopTrack();
    /// A positive delay makes the music later. Once the music has started, the clock moves to agree with the track.
    void setDelayTimeInMs(int delayMs);

    bool isPlayEnd() const;
    float getCurrentTimeInPercent() const;
    float trackPercent() const;

private:
    void primeTrack();
    void seatTrack(float frameMs);
    void waitForAudio(float targetMs, float frameMs);
    /// What the clock reads when the track is at its beginning.
    double trackOriginMs() const { return _musicStartMs + _deviceLatencyMs + _userDelayMs; }

    SoundSystem& _sounds;
    std::shared_ptr<Sound> _track;
    double _musicStartMs;
    int _deviceLatencyMs;
    int _userDelayMs = 0;
    /// A float would drift from the music by several frames in the course of a song.
    double _nowMs = 0;
    bool _isFirstSeat = true;
    bool _ranOut = false;
};
