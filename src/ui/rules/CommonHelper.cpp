/*
 * Merges awards, splits them into single parts, and books a record-breaking play into the chart
 * scores, the user's power and the kept power board. Merging adds amounts with model::clampedSum
 * and joins the lists, after which props and pieces that name the same thing are added up. The
 * booking changes live records, and its order matters: the power gain is measured against the old
 * best, which is therefore overwritten last.
 */
#include "ui/rules/CommonHelper.h"

#include <algorithm>

#include "core/RGame.h"
#include "model/Balances.h"
#include "model/Honour.h"
#include "net/stores/GameCache.h"
#include "net/stores/MusicCache.h"
#include "net/stores/RankingsCache.h"
#include "ui/rules/RankingUtils.h"

namespace {

template <typename Element>
std::vector<Element> joined(std::vector<Element> first, const std::vector<Element>& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

// Adds up the counts in a map by id, where a new id starts at 0. Props (3, 2), (1, 5) and (3, 4)
// become (1, 5) and (3, 6).
std::vector<model::UserProp> sumById(const std::vector<model::UserProp>& props) {
    IdMap<int> counts;
    for (const model::UserProp& prop : props) {
        counts[prop.getId()] = model::clampedSum(counts[prop.getId()], prop.getCount());
    }
    std::vector<model::UserProp> sums;
    sums.reserve(counts.size());
    for (const auto& [id, count] : counts) {
        sums.emplace_back(id, count);
    }
    return sums;
}

std::vector<model::Piece> sumByTypeAndId(const std::vector<model::Piece>& pieces) {
    std::map<std::pair<int, int>, model::Piece> stacks;
    for (const model::Piece& piece : pieces) {
        // The first piece of a kind and id is copied whole, and later ones only add their number
        // to it. try_emplace leaves an existing stack as it is and says so through isNew.
        const auto [stack, isNew] = stacks.try_emplace({piece.getPieceType(), piece.getPieceId()}, piece);
        if (!isNew) {
            stack->second.setPieceNumber(model::clampedSum(stack->second.getPieceNumber(), piece.getPieceNumber()));
        }
    }
    std::vector<model::Piece> sums;
    sums.reserve(stacks.size());
    for (const auto& [key, stack] : stacks) {
        sums.push_back(stack);
    }
    return sums;
}

}  // namespace

model::Award CommonHelper::addAward(const model::Award& a, const model::Award& b) {
    // Songs, head images and equipment are only joined, so one that both awards hold appears
    // twice.
    return model::Award()
        .setGold(model::clampedSum(a.getGold(), b.getGold()))
        .setExperience(model::clampedSum(a.getExperience(), b.getExperience()))
        .setMuscle(model::clampedSum(a.getMuscle(), b.getMuscle()))
        .setBrokenChart(model::clampedSum(a.getBrokenChart(), b.getBrokenChart()))
        .setProps(sumById(joined(a.getProps(), b.getProps())))
        .setMusics(joined(a.getMusics(), b.getMusics()))
        .setHeadImages(joined(a.getHeadImages(), b.getHeadImages()))
        .setEquips(joined(a.getEquips(), b.getEquips()))
        .setPieces(sumByTypeAndId(joined(a.getPieces(), b.getPieces())));
}

// Songs get no part of their own here, so an award that holds nothing else appends nothing.
void CommonHelper::convertAwardToAvardVector(const model::Award& award, std::vector<model::Award>& parts,
                                             bool withoutAmounts) {
    const auto addAmount = [&](int amount, auto setter) {
        if (!withoutAmounts && amount > 0) {
            (parts.emplace_back().*setter)(amount);
        }
    };
    // The braces wrap the item in a list of one, which is what the list setters take.
    const auto addEach = [&](const auto& items, auto setter) {
        for (const auto& item : items) {
            (parts.emplace_back().*setter)({item});
        }
    };
    addAmount(award.getBrokenChart(), &model::Award::setBrokenChart);
    addAmount(award.getGold(), &model::Award::setGold);
    addAmount(award.getExperience(), &model::Award::setExperience);
    addAmount(award.getMuscle(), &model::Award::setMuscle);
    addEach(award.getProps(), &model::Award::setProps);
    addEach(award.getEquips(), &model::Award::setEquips);
    addEach(award.getHeadImages(), &model::Award::setHeadImages);
    addEach(award.getPieces(), &model::Award::setPieces);
}

void CommonHelper::handleUserSchemeScore(const model::GameResult& result, model::User& user, const GameCache& cache) {
    if (!result.getBreakRecord()) {
        return;
    }
    MusicCache& musics = *cache.getMusicCache();
    const int schemeId = result.getSchemeId();
    // The index operator creates a record for a chart that has none, which is why the id is set
    // each time. `best` refers to the stored record, so the setters below change the cache itself.
    model::SchemeScore& best = (*musics.getSchemeScores())[schemeId].setSchemeId(schemeId);
    // The honour is stored before the countsForBest test, so a result that fails that test still
    // changes it and can still open the next chart.
    best.setHonour(result.getHonour());
    if (model::isCleared(result.getHonour()) && musics.opensNextWhenCleared(schemeId)) {
        musics.unlockNextScore(schemeId);
    }
    if (!model::countsForBest(result.getHonour())) {
        return;
    }
    // Only the gain over the old best is added: with power 500, an old best of 120 and a result of
    // 150 the power becomes 530. This must be worked out before the best is raised below, or the
    // gain would be lost.
    const float power = user.getPower() + (result.getProfessionScore() - best.getProfessionScore());
    // The board is updated before setPower, while the user still gives the old power that the
    // update compares with.
    RankingUtils::updateMyRankingB(user.getId(), RankingType_Power, cache.getRankingsCache()->getPowerCache(),
                                   user.getPower(), power, cache.getUserCache());
    user.setPower(power);
    // Each best is kept on its own, so the two may come from different plays.
    best.setMultipleScore(std::max(best.getMultipleScore(), result.getMultipleScore()));
    best.setProfessionScore(std::max(best.getProfessionScore(), result.getProfessionScore()));
}

void CommonHelper::handleUserSchemeScore(const model::GameResult& result) {
    RGame& game = *RGame::getInstance();
    handleUserSchemeScore(result, game.getUserMutable(), *game.getGameCache());
}
