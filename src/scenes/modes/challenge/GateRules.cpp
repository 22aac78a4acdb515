/*
 * Decides which chapters and gates a player may enter, by comparing a gate index that runs across
 * chapters with the number of gates he has passed, and picks a chapter's music and digit pictures.
 * The functions keep no state and read the user's record at each call.
 */
#include "scenes/modes/challenge/GateRules.h"

#include <algorithm>
#include <array>

#include "core/RGame.h"
#include "model/GateIndex.h"
#include "model/ModeRecords.h"

namespace {

struct Tier {
    EBGM music;
    const char* numberFrames;
};

constexpr int kChaptersPerTier = 5;
constexpr std::array<Tier, 4> kTiers = {{
    {EBGM_ChallengeEasy, "case_numbers/green/"},
    {EBGM_ChallengeMedium, "case_numbers/blue/"},
    {EBGM_ChallengeHard, "case_numbers/orange/"},
    {EBGM_ChallengePro, "case_numbers/purple/"},
}};

const Tier& tierOf(int chapterId) {
    // Chapters 1 to 5 give tier 0 and 6 to 10 tier 1; from 16 on the result stays at tier 3.
    return kTiers.at(std::clamp<int>((chapterId - 1) / kChaptersPerTier, 0, kTiers.size() - 1));
}

}  // namespace

bool isChapterOpen(const model::Challenge& chapter, const model::User& user) {
    return user.getLevel() >= chapter.getRequiRedLevel() && nextGateIndex(user) >= model::gateIndex(chapter.getId(), 1);
}

int nextGateIndex(const model::User& user) {
    return user.getCurrentChallengeGate() + 1;
}

GateState gateStateOf(int chapterId, const model::ChallengGate& gate, const model::User& user) {
    // Passed is tested before the level, so a passed gate keeps its mark even when canPlayGate
    // would refuse it. With 9 gates passed, gate 9 is Passed, gate 10 is Open or Locked by its
    // level, and gate 11 is Locked.
    if (model::gateIndex(chapterId, gate.getGateNumber()) < nextGateIndex(user)) {
        return GateState::Passed;
    }
    return canPlayGate(chapterId, gate, user) ? GateState::Open : GateState::Locked;
}

bool canPlayGate(int chapterId, const model::ChallengGate& gate, const model::User& user) {
    return model::gateIndex(chapterId, gate.getGateNumber()) <= nextGateIndex(user) &&
           user.getLevel() >= gate.getRequiredLevel();
}

int entryGateNumber(int chapterId, const model::User& user) {
    const int next = nextGateIndex(user);
    return model::chapterOfGate(next) == chapterId ? model::gateNumberOfGate(next) : 1;
}

EBGM chapterMusic(int chapterId) {
    return tierOf(chapterId).music;
}

std::string gateNumberFrame(int chapterId, int position) {
    return tierOf(chapterId).numberFrames + std::to_string(position) + ".png";
}
