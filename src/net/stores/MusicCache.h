#pragma once

#include <optional>

#include "model/MusicRecords.h"
#include "model/ResultRecords.h"
#include "net/stores/Store.h"

/// The songs with their charts, and the player's record on each chart he owns or may try.
class MusicCache : public Store<MusicCache> {
public:
    /// Replaces the songs. The charts of songs that have gone still lead to their song's id.
    void setMusics(const std::vector<model::Music>& musics);
    IdMap<model::Music>* getAllMusics() { return &_musics; }
    /// Index lookup.
    model::Music* getMusicByMusicId(int musicId) { return &_musics[musicId]; }
    /// Index lookup: an unknown chart leads to an empty song under id 0.
    model::Music* getMusicBySchemeId(int schemeId) { return getMusicByMusicId(_musicIdOfScheme[schemeId]); }
    /// An empty chart, and a line in the log, when no song has it.
    model::Scheme getSchemeBySchemeId(int schemeId);

    /// Replace all chart records, and with them the user's songs.
    void setSchemeScores(const std::vector<model::SchemeScore>& scores);
    void setSchemeScores(IdMap<model::SchemeScore> scores);
    /// Leaves the user's songs as they are.
    void setSchemeScore(const model::SchemeScore& score) { _scores[score.getSchemeId()] = score; }
    IdMap<model::SchemeScore>* getSchemeScores() { return &_scores; }
    /// Null when the player has no record of the chart.
    model::SchemeScore* getSchemeScoreByID(int schemeId) { return store::find(_scores, schemeId); }
    /// The songs of which the player holds a chart.
    IdMap<model::Music>* getUserMusics() { return &_userMusics; }

    /// Makes the chart the player's own. A record that exists keeps its results, and an unlock of his own is never
    /// taken back; a trial's unlock ends with the trial.
    void grantScheme(int schemeId, bool unlocked);
    /// Grants the song's first three charts, of which only the first is unlocked: the others open by clearing the one
    /// before. A clear made on trial before the grant opens what it would have opened after it. An unknown song is
    /// passed over.
    void grantMusic(int musicId);
    /// Unlocks the song's chart of the next difficulty, if the player has a record of it.
    void unlockNextScore(int schemeId);
    /// Whether a clear of the chart unlocks the next one: a trial of a song's Normal chart must not open its Hard one.
    bool opensNextWhenCleared(int schemeId);

    /// Takes over the server's list of trial charts: stores it and gives each chart an unlocked record.
    void startTrials(const std::vector<model::StudySchemes>& trials);
    /// Adds to the trial charts; the first entry for a chart stays.
    void setStudySchemes(const std::vector<model::StudySchemes>& trials);
    IdMap<model::StudySchemes> getStudyschemes() const { return _trials; }
    /// Undoes what `startTrials` did to the records: those it made are deleted, the others get their lock back.
    void delStudySchemes();

    void clearPlayerData();

    /// The grade 0 to 6 of an accuracy in percent.
    static int getEvaluationByProScore(float accuracy);
    /// The level 2 to 5 of an accuracy in percent, or 0 below 60.
    static int getProScoreLevel(float accuracy);
    /// The level 2 to 6 of a score by the chart's thresholds.
    int getMultiScoreLevel(float score, int schemeId);

private:
    void addUserMusicOf(int schemeId);
    /// Whether the chart is on trial, stays the player's own when the trial ends, and holds a clear.
    bool holdsClearKeptFromTrial(int schemeId);

    IdMap<model::Music> _musics;
    IdMap<int> _musicIdOfScheme;
    IdMap<model::Music> _userMusics;
    IdMap<model::SchemeScore> _scores;
    IdMap<model::StudySchemes> _trials;
    /// For each chart on trial, the unlock flag of the player's own record, or nothing when he has none.
    IdMap<std::optional<bool>> _ownFlagDuringTrial;
};
