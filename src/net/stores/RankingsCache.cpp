/*
 * Keeps the last board of each kind and the second at which it was stored. The setters find their
 * slot through the getter of the same family, so a kind the getter does not know is neither stored
 * nor stamped. `isMayRefreshCache` works from the stamps alone.
 */
#include "net/stores/RankingsCache.h"

#include "base/WallClock.h"

namespace {

constexpr std::int64_t kFreshSeconds = 600000;

std::int64_t nowSeconds() {
    return base::wallClockMs() / 1000;
}

}  // namespace

void RankingsCache::setRankingBCache(const model::RankingB& board, RankingType type) {
    if (model::RankingB* kept = getRankingBCache(type)) {
        *kept = board;
        stamp(type);
    }
}

model::RankingB* RankingsCache::getRankingBCache(RankingType type) {
    switch (type) {
        case RankingType_Power:
            return &_power;
        case RankingType_Level:
            return &_level;
        case RankingType_Challenge:
            return &_challenge;
        default:
            return nullptr;
    }
}

void RankingsCache::setRankingACache(const model::RankingA& board, RankingType type) {
    if (model::RankingA* kept = getRankingACache(type)) {
        *kept = board;
        stamp(type);
    }
}

model::RankingA* RankingsCache::getRankingACache(RankingType type) {
    if (type == RankingType_Scheme) {
        return &_scheme;
    }
    return type == RankingType_ChallengeGate ? &_gate : nullptr;
}

// Shares its stamp with the single chart board, so storing either one makes the kind count as
// fresh.
void RankingsCache::setSchemesCaches(std::vector<model::RankingA> boards) {
    _schemeBoards = std::move(boards);
    stamp(RankingType_Scheme);
}

bool RankingsCache::isMayRefreshCache(RankingType type) const {
    const std::int64_t* storedAt = store::find(_storedAtSeconds, type);
    // A board stored at second 1000 is fresh up to and including second 601000.
    return storedAt == nullptr || nowSeconds() - *storedAt > kFreshSeconds;
}

void RankingsCache::clearPlayerData() {
    _scheme = _gate = {};
    _level = _power = _challenge = {};
    _schemeBoards.clear();
    // Without this the emptied boards would still count as fresh.
    _storedAtSeconds.clear();
}

void RankingsCache::stamp(RankingType type) {
    _storedAtSeconds[type] = nowSeconds();
}
