#pragma once

#include <vector>

/// A stretch of constant tempo, from its beat to the next entry's.
struct MusicBPMChangeEvent {
    double m_fTimeInBeat = 0;
    double m_fBPM = 0;
    double m_fTimeInMs = 0;
    double m_fMsPerBeat = 0;
};

/// Turns the beats of a chart into milliseconds of the play clock, and back. Every tempo must be above 0.
class TempoMap {
public:
    explicit TempoMap(double startBpm);

    /// Changes must be added in the order of their beats.
    void addChange(double beat, double bpm);

    /// Beats before 0 are at time 0.
    double convertBeatToMs(double beat) const;
    /// Times before 0 give negative beats.
    double convertMsToBeat(double timeMs) const;
    double getMsPerBeat(double timeMs) const;

private:
    /// The last entry whose `key` is at most `value`, or else the first.
    const MusicBPMChangeEvent& entryAt(double MusicBPMChangeEvent::*key, double value) const;

    std::vector<MusicBPMChangeEvent> _entries;
};
