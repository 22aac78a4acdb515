/*
 * Turns a finished play into what is submitted, a record for one chart or a hand-built JSON text
 * for a run of charts, and works out which harder chart a new record would open. That last step
 * reads the record's own break-record flag and honour, so the record has to be built first.
 * Nothing is kept between calls: the answers depend on the arguments and on what the song cache
 * holds at that moment.
 */
#include "scenes/results/score/ResultRules.h"

#include <algorithm>

#include "core/util/StrTool.h"
#include "model/Enums.h"
#include "model/Honour.h"
#include "model/ResultRecords.h"
#include "model/RewardRecords.h"
#include "model/UserRecords.h"
#include "net/stores/MusicCache.h"
#include "play/rules/Score.h"
#include "ui/rules/WholeNumbers.h"

namespace {

// The value goes in as it stands, so a text value would have to bring its own quotes. The name hp
// with the value 80 gives "hp" : 80.
std::string member(const std::string& name, const std::string& value) {
    return '"' + name + "\" : " + value;
}

std::string joined(const std::vector<std::string>& parts, std::string_view separator) {
    std::string text;
    for (const std::string& part : parts) {
        text.append(text.empty() ? "" : separator).append(part);
    }
    return text;
}

std::string truthText(bool value) {
    return value ? "true" : "false";
}

}  // namespace

model::GameResult buildFreeOrStoryResult(const Score& score, const std::vector<int>& props,
                                         const model::SchemeScore* best) {
    // A score has to exceed the best to break the record: 5000 against 5000 does not, while 1 does
    // on a chart without a record.
    return model::GameResult()
        .setSchemeId(score.schemeId)
        .setMultipleScore(wholePart(score.multipleScore))
        .setProfessionScore(score.professionScore)
        .setEvaluation(score.evaluation)
        .setHonour(score.honour)
        .setBAllCombo(score.badAndMissCount() == 0)
        .setBHaveLife(score.bHaveLife)
        .setDetail(score.resultCounts)
        .setBreakRecord(score.multipleScore > static_cast<float>(best != nullptr ? best->getMultipleScore() : 0))
        .setProps(props);
}

std::string buildChallengeOrActivityResult(const Score& score, const std::vector<int>& schemeIds,
                                           const std::vector<int>& props) {
    std::vector<int> detail = score.resultCounts;
    // The longest combo travels as the last entry of detail, behind the counts. It is added to a
    // copy, so the score itself stays unchanged.
    detail.push_back(score.maxCombo);
    std::vector<std::string> charts(schemeIds.size());
    std::ranges::transform(schemeIds, charts.begin(),
                           [](int id) { return "{\n " + member("schemeId", std::to_string(id)) + "}"; });

    std::vector<std::string> members = {
        member("hp", std::to_string(score.hp)),
        member("bHaveLife", truthText(score.bHaveLife)),
        member("bAllCombo", truthText(score.badAndMissCount() == 0)),
        member("multipleScore", std::to_string(wholePart(score.multipleScore))),
        member("professionScore", std::to_string(score.professionScore)),
        member("evaluation", std::to_string(score.evaluation)),
        member("honour", std::to_string(score.honour)),
        member("detail", StrTool::toJsonString(detail)),
        member("schemeResults", "[" + joined(charts, ",\n") + "]"),
    };
    // An empty list leaves the member out instead of sending an empty array.
    if (!props.empty()) {
        members.push_back(member("props", StrTool::toJsonString(props)));
    }
    return "{" + joined(members, ",\n") + "}";
}

std::optional<NextChart> findNextChart(const model::GameResult& result, MusicCache& songs) {
    const int difficulty = songs.getSchemeBySchemeId(result.getSchemeId()).getDifficulty() + 1;
    if (!result.getBreakRecord() || !model::isCleared(result.getHonour()) || difficulty > SchemeDifficulty_Pro ||
        !songs.opensNextWhenCleared(result.getSchemeId())) {
        return std::nullopt;
    }
    const std::vector<model::Scheme>& charts = songs.getMusicBySchemeId(result.getSchemeId())->getSchemes();
    // The match must be exactly one step harder. A song without that chart yields nothing, even if
    // it has a still harder one.
    const auto next = std::ranges::find(charts, difficulty, &model::Scheme::getDifficulty);
    if (next == charts.end()) {
        return std::nullopt;
    }
    const model::SchemeScore* kept = songs.getSchemeScoreByID(next->getId());
    // An unlocked record leaves nothing to open. A locked one marks the chart as owned, and a
    // missing one as not owned.
    if (kept != nullptr && kept->getUnlockFlag()) {
        return std::nullopt;
    }
    return NextChart{next->getId(), difficulty, kept != nullptr};
}

bool holdsItems(const model::Award& award) {
    return !award.getPieces().empty() || !award.getHeadImages().empty() || !award.getEquips().empty() ||
           !award.getProps().empty();
}
