/*
 * Converts between beats and milliseconds through a list of constant-tempo stretches. Each entry
 * stores its own start time, so a conversion finds one entry and extrapolates linearly from it.
 */
#include "play/chart/TempoMap.h"

#include <algorithm>

namespace {

double msPerBeat(double bpm) {
    return 60 / bpm * 1000;
}

double timeAfter(const MusicBPMChangeEvent& entry, double beat) {
    return entry.m_fTimeInMs + (beat - entry.m_fTimeInBeat) * entry.m_fMsPerBeat;
}

}  // namespace

TempoMap::TempoMap(double startBpm) : _entries{{0, startBpm, 0, msPerBeat(startBpm)}} {}

void TempoMap::addChange(double beat, double bpm) {
    // The start time comes from the previous tempo: at 120 BPM, a change at beat 4 begins at 2000
    // ms.
    _entries.push_back({beat, bpm, timeAfter(_entries.back(), beat), msPerBeat(bpm)});
}

double TempoMap::convertBeatToMs(double beat) const {
    return beat < 0 ? 0 : timeAfter(entryAt(&MusicBPMChangeEvent::m_fTimeInBeat, beat), beat);
}

double TempoMap::convertMsToBeat(double timeMs) const {
    const MusicBPMChangeEvent& entry = entryAt(&MusicBPMChangeEvent::m_fTimeInMs, timeMs);
    return entry.m_fTimeInBeat + (timeMs - entry.m_fTimeInMs) / entry.m_fMsPerBeat;
}

double TempoMap::getMsPerBeat(double timeMs) const {
    return entryAt(&MusicBPMChangeEvent::m_fTimeInMs, timeMs).m_fMsPerBeat;
}

const MusicBPMChangeEvent& TempoMap::entryAt(double MusicBPMChangeEvent::*key, double value) const {
    // The search skips the first entry, so stepping back by one always lands on an entry. Of
    // several changes at one beat, the last added wins.
    const auto hasBegun = [&](const MusicBPMChangeEvent& entry) { return entry.*key <= value; };
    return *(std::partition_point(_entries.begin() + 1, _entries.end(), hasBegun) - 1);
}
