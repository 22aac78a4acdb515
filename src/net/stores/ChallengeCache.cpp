/*
 * Merges chapters into the catalogue, searches their gates by number and stores the player's
 * progress.
 */
#include "net/stores/ChallengeCache.h"

void ChallengeCache::setChallengs(const std::vector<model::Challenge>& chapters) {
    store::mergeById(_chapters, chapters);
}

const model::ChallengGate* ChallengeCache::getChallengeGate(int chapterId, int gateNumber) {
    // Taken by reference because the address of the match is returned; a copy would die with the
    // loop.
    for (const model::ChallengGate& gate : getChallengeById(chapterId)->getGates()) {
        if (gate.getGateNumber() == gateNumber) {
            return &gate;
        }
    }
    return nullptr;
}

void ChallengeCache::setUserChallengeInfo(const model::UserChallengeInfo& info) {
    _userInfo = info;
    _userInfoInit = true;
}
