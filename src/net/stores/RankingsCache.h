#pragma once

#include "model/Enums.h"
#include "model/RankingRecords.h"
#include "net/stores/Store.h"

/// The board of each kind that was fetched last, and when that was.
class RankingsCache : public Store<RankingsCache> {
public:
    /// The boards of players. Other kinds store nothing and yield null.
    void setRankingBCache(const model::RankingB& board, RankingType type);
    model::RankingB* getRankingBCache(RankingType type);
    void setPowerCache(const model::RankingB& board) { setRankingBCache(board, RankingType_Power); }
    void setLevelCache(const model::RankingB& board) { setRankingBCache(board, RankingType_Level); }
    void setChallengeCache(const model::RankingB& board) { setRankingBCache(board, RankingType_Challenge); }
    model::RankingB* getPowerCache() { return &_power; }
    model::RankingB* getLevelCache() { return &_level; }
    model::RankingB* getChallengeCache() { return &_challenge; }

    /// The boards of one chart and of one gate. Other kinds store nothing and yield null.
    void setRankingACache(const model::RankingA& board, RankingType type);
    model::RankingA* getRankingACache(RankingType type);
    void setSchemesCache(const model::RankingA& board) { setRankingACache(board, RankingType_Scheme); }
    void setChallengeGatesCache(const model::RankingA& board) { setRankingACache(board, RankingType_ChallengeGate); }
    model::RankingA* getSchemesCache() { return &_scheme; }
    model::RankingA* getChallengeGatesCache() { return &_gate; }

    void setSchemesCaches(std::vector<model::RankingA> boards);
    std::vector<model::RankingA> getSchemesCaches() const { return _schemeBoards; }

    /// Whether the board was never stored, or so long ago (almost a week) that it should be fetched again.
    bool isMayRefreshCache(RankingType type) const;

    void clearPlayerData();

private:
    void stamp(RankingType type);

    model::RankingA _scheme;
    model::RankingA _gate;
    model::RankingB _level;
    model::RankingB _power;
    model::RankingB _challenge;
    std::vector<model::RankingA> _schemeBoards;
    std::map<RankingType, std::int64_t> _storedAtSeconds;
};
