/*
 * Keeps the chart records in step with the songs and with running trials. Songs must be loaded
 * before scores, because the user's songs are found through the chart-to-song index. Starting a
 * trial notes each chart's own unlock flag before opening it; grants and unlocks made meanwhile
 * update the note, and ending the trial writes it back. The last three functions turn scores into
 * grades.
 */
#include "net/stores/MusicCache.h"

#include <algorithm>
#include <array>

#include "base/Log.h"
#include "model/Enums.h"
#include "model/Honour.h"

namespace {

constexpr std::size_t kChartsGrantedWithSong = 3;

}  // namespace

// The user's songs are copies and are not rebuilt here; the next `setSchemeScores` does that.
void MusicCache::setMusics(const std::vector<model::Music>& musics) {
    _musics.clear();
    store::mergeById(_musics, musics);
    for (const model::Music& music : musics) {
        for (const model::Scheme& scheme : music.getSchemes()) {
            _musicIdOfScheme[scheme.getId()] = music.getId();
        }
    }
}

model::Scheme MusicCache::getSchemeBySchemeId(int schemeId) {
    for (const model::Scheme& scheme : getMusicBySchemeId(schemeId)->getSchemes()) {
        if (scheme.getId() == schemeId) {
            return scheme;
        }
    }
    base::log("can't find Scheme  ID = %d", schemeId);
    return {};
}

void MusicCache::setSchemeScores(const std::vector<model::SchemeScore>& scores) {
    IdMap<model::SchemeScore> byScheme;
    for (const model::SchemeScore& score : scores) {
        byScheme[score.getSchemeId()] = score;
    }
    // The server's list holds only what is the player's own.
    _ownFlagDuringTrial.clear();
    // With old notes left, `delStudySchemes` would later erase or relock records of this new list.
    setSchemeScores(std::move(byScheme));
}

// Unlike the overload for a list, this keeps the trial notes, so `delStudySchemes` will still act
// on the new records.
void MusicCache::setSchemeScores(IdMap<model::SchemeScore> scores) {
    _scores = std::move(scores);
    _userMusics.clear();
    for (const auto& [schemeId, score] : _scores) {
        addUserMusicOf(schemeId);
    }
}

void MusicCache::addUserMusicOf(int schemeId) {
    // A chart that no song lists adds nothing, and a second chart of the same song leaves the
    // stored copy as it is.
    if (const int* musicId = store::find(_musicIdOfScheme, schemeId)) {
        _userMusics.try_emplace(*musicId, _musics[*musicId]);
    }
}

void MusicCache::grantScheme(int schemeId, bool unlocked) {
    model::SchemeScore& score = _scores[schemeId].setSchemeId(schemeId);
    score.setUnlockFlag(score.getUnlockFlag() || unlocked);
    // An empty note becomes a value even when `unlocked` is false. A chart tried without a record
    // and then granted locked is noted as false, so the end of the trial relocks its record
    // instead of erasing it.
    if (std::optional<bool>* ownFlag = store::find(_ownFlagDuringTrial, schemeId)) {
        // The chart stays open while the trial lasts; then it is open only if it would be without the trial.
        *ownFlag = ownFlag->value_or(false) || unlocked;
    }
    addUserMusicOf(schemeId);
}

void MusicCache::grantMusic(int musicId) {
    const model::Music* music = store::find(_musics, musicId);
    if (music == nullptr) {
        return;
    }
    const std::vector<model::Scheme>& schemes = music->getSchemes();
    // The slots must go in ascending order: granting a chart gives its trial note a value, and
    // `holdsClearKeptFromTrial` needs that value when the next slot looks back.
    for (std::size_t slot = 0; slot < std::min(schemes.size(), kChartsGrantedWithSong); ++slot) {
        if (const int schemeId = schemes[slot].getId(); schemeId != 0) {
            // The harder charts open by clearing the one before; a clear made on trial counts once that chart is his,
            // as if it had been made after the grant.
            const int before = slot == 0 ? 0 : schemes[slot - 1].getId();
            grantScheme(schemeId, slot == 0 || (holdsClearKeptFromTrial(before) && opensNextWhenCleared(before)));
        }
    }
}

bool MusicCache::holdsClearKeptFromTrial(int schemeId) {
    const std::optional<bool>* ownFlag = store::find(_ownFlagDuringTrial, schemeId);
    const model::SchemeScore* score = getSchemeScoreByID(schemeId);
    return ownFlag != nullptr && ownFlag->has_value() && score != nullptr && model::isCleared(score->getHonour());
}

void MusicCache::unlockNextScore(int schemeId) {
    const int difficulty = getSchemeBySchemeId(schemeId).getDifficulty();
    if (difficulty >= SchemeDifficulty_Pro) {
        return;
    }
    const std::vector<model::Scheme>& schemes = getMusicBySchemeId(schemeId)->getSchemes();
    const auto next = std::find_if(schemes.begin(), schemes.end(), [&](const model::Scheme& scheme) {
        return scheme.getDifficulty() == difficulty + 1;
    });
    // Checked before the index lookup below, which would otherwise make a record of a chart the
    // player does not hold.
    if (next == schemes.end() || !_scores.contains(next->getId())) {
        return;
    }
    _scores[next->getId()].setUnlockFlag(true);
    // The note is raised too, or the end of the trial would take this unlock back. An empty note
    // stays empty, as that record is to go with the trial.
    if (std::optional<bool>* ownFlag = store::find(_ownFlagDuringTrial, next->getId());
        ownFlag != nullptr && ownFlag->has_value()) {
        *ownFlag = true;
    }
}

bool MusicCache::opensNextWhenCleared(int schemeId) {
    return !_trials.contains(schemeId) || getSchemeBySchemeId(schemeId).getDifficulty() != SchemeDifficulty_Normal;
}

void MusicCache::startTrials(const std::vector<model::StudySchemes>& trials) {
    for (const model::StudySchemes& trial : trials) {
        const int schemeId = trial.getResourceId();
        const model::SchemeScore* own = getSchemeScoreByID(schemeId);
        // Must come before the next line, which overwrites the flag. `try_emplace` keeps the first
        // note when a trial is started again: a locked chart is noted as false, and the second
        // start, which finds it open, does not turn that into true.
        _ownFlagDuringTrial.try_emplace(schemeId, own != nullptr ? std::optional(own->getUnlockFlag()) : std::nullopt);
        _scores[schemeId].setSchemeId(schemeId).setUnlockFlag(true)._setAllFieldsSet(true, record::SHALLOW);
    }
    setStudySchemes(trials);
}

void MusicCache::setStudySchemes(const std::vector<model::StudySchemes>& trials) {
    for (const model::StudySchemes& trial : trials) {
        _trials.try_emplace(trial.getResourceId(), trial);
    }
}

void MusicCache::delStudySchemes() {
    for (const auto& [schemeId, ownFlag] : _ownFlagDuringTrial) {
        // Asks whether there was an own record, not whether it was unlocked: a noted false goes to
        // the other branch and locks the chart again.
        if (!ownFlag) {
            _scores.erase(schemeId);
        } else if (model::SchemeScore* score = getSchemeScoreByID(schemeId)) {
            score->setUnlockFlag(*ownFlag);
        }
    }
    // `_trials` is left as it is; `clearPlayerData` empties it.
    _ownFlagDuringTrial.clear();
}

void MusicCache::clearPlayerData() {
    _userMusics.clear();
    _scores.clear();
    _trials.clear();
    _ownFlagDuringTrial.clear();
}

// Counts the thresholds that are strictly exceeded: 60 gives 0, and 86 passes 60, 70, 80 and 85
// and gives 4.
int MusicCache::getEvaluationByProScore(float accuracy) {
    constexpr std::array kThresholds{60.F, 70.F, 80.F, 85.F, 90.F, 95.F};
    return static_cast<int>(
        std::count_if(kThresholds.begin(), kThresholds.end(), [&](float threshold) { return accuracy > threshold; }));
}

// Here a threshold counts once it is reached, unlike in `getEvaluationByProScore`. The added 1
// means that level 1 does not occur: 59 gives 0, 60 gives 2, 80 gives 3 and 100 gives 5.
int MusicCache::getProScoreLevel(float accuracy) {
    constexpr std::array kThresholds{60.F, 75.F, 90.F, 100.F};
    const auto reached =
        std::count_if(kThresholds.begin(), kThresholds.end(), [&](float threshold) { return accuracy >= threshold; });
    return reached == 0 ? 0 : static_cast<int>(reached) + 1;
}

int MusicCache::getMultiScoreLevel(float score, int schemeId) {
    constexpr int kThresholdCount = 5;
    constexpr int kLowestLevel = 2;
    const model::Scheme scheme = getSchemeBySchemeId(schemeId);
    if (scheme.getScores().size() != kThresholdCount) {
        return kLowestLevel;
    }
    // Goes down from the highest threshold to the first one reached. With 100, 200, 300, 400 and
    // 500, a score of 350 stops at index 2 and gives level 4. Index 0 is not compared, so a score
    // below 100 still gives level 2.
    int reached = kThresholdCount - 1;
    while (reached > 0 && score < static_cast<float>(scheme.getScores()[reached])) {
        --reached;
    }
    return kLowestLevel + reached;
}
