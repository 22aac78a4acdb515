#pragma once

#include "model/ModeRecords.h"
#include "net/stores/Store.h"

/// The chapters of the challenge mode with their gates.
class ChallengeCache : public Store<ChallengeCache> {
public:
    void setChallengs(const std::vector<model::Challenge>& chapters);
    IdMap<model::Challenge>* getChallenges() { return &_chapters; }
    /// Index lookup.
    model::Challenge* getChallengeById(int chapterId) { return &_chapters[chapterId]; }
    /// Null when the chapter has no such gate. The pointer ends when the chapter is stored anew.
    const model::ChallengGate* getChallengeGate(int chapterId, int gateNumber);

    void setUserChallengeInfo(const model::UserChallengeInfo& info);
    model::UserChallengeInfo* getUserChallengeInfo() { return &_userInfo; }
    bool isUserChallengeInfoInit() const { return _userInfoInit; }

private:
    IdMap<model::Challenge> _chapters;
    model::UserChallengeInfo _userInfo;
    bool _userInfoInit = false;
};
