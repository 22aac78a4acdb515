/*
 * Fills the two tabs of the strip and switches between its three panels: score, unknown and
 * ranking. showScore and showNoScore record in _hasScore which of the first two belongs to the
 * selected page, so a later return to the score tab needs no data. Filling the ranking leaves that
 * flag alone.
 */
#include "scenes/modes/free/ChartRecordPanel.h"

#include "core/util/StrTool.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Lookup.h"
#include "model/RankingRecords.h"
#include "net/stores/MusicCache.h"
#include "net/stores/UserCache.h"
#include "scenes/helpers/Pictures.h"
#include "scenes/helpers/ScoreMarks.h"

using engine::child;
using engine::ImageView;
using engine::Text;

namespace {

constexpr std::size_t kTopPlaces = 3;

}  // namespace

void ChartRecordPanel::showScore(const model::SchemeScore& score, MusicCache& songs) {
    engine::Widget* panel = child(_root, "panel_fenshu");
    child<Text>(panel, "score")->setString(std::to_string(score.getMultipleScore()));
    // The badge stands for the accuracy here.
    child<Text>(panel, "tech")->setString(accuracyText(score.getProfessionScore()));
    child(panel, "tech")->setVisible(false);
    showBadge(child<ImageView>(panel, "jspj"), MusicCache::getProScoreLevel(score.getProfessionScore()));

    addEvaluationAtlas();
    // The level is a number that names both pictures: 3 loads zimu_3.png and wenzi_3.png. It is
    // worked out from the chart as well as the score, so the record needs its scheme id even when
    // nothing was scored.
    const std::string grade =
        std::to_string(songs.getMultiScoreLevel(static_cast<float>(score.getMultipleScore()), score.getSchemeId()));
    child<ImageView>(panel, "rank_zimu")->loadTexture("evaluation/zimu_" + grade + ".png");
    child<ImageView>(panel, "rank_wenzi")->loadTexture("evaluation/wenzi_" + grade + ".png");
    // Set before the tab opens, because showScoreOrRank picks the panel by it.
    _hasScore = true;
    openScoreTab();
}

void ChartRecordPanel::showNoScore() {
    _hasScore = false;
    openScoreTab();
}

void ChartRecordPanel::openScoreTab() const {
    showScoreOrRank(Tab::Score);
}

void ChartRecordPanel::showTop3Ranking(const model::RankingA& board, const UserCache& users) const {
    showScoreOrRank(Tab::Ranking);
    const std::vector<model::RankingItemA>& top = board.getWorld().getTop();
    child(_root, "no_scores")->setVisible(top.empty());
    for (std::size_t index = 0; index < kTopPlaces; ++index) {
        engine::Widget* row = child(_root, "rank_" + std::to_string(index + 1));
        // A row needs both an entry and a user in the store. With two entries rank_3 is hidden,
        // while no_scores appears only when the board has none at all.
        const model::User* user = index < top.size() ? users.getLiveUser(top[index].getUserId()) : nullptr;
        row->setVisible(user != nullptr);
        if (user != nullptr) {
            child<Text>(row, "rank_name_back/rankname")->setString(user->getNickname());
            child<Text>(row, "rankscore")->setString(std::to_string(top[index].getScore()));
            child<Text>(row, "ranktech")->setString(StrTool::sprintf("%.1f", top[index].getSpecialtyScore()));
        }
    }
}

void ChartRecordPanel::highlightTab(Tab tab) const {
    child<engine::Button>(_root, "button_pingfen")->setHighlighted(tab == Tab::Score);
    child<engine::Button>(_root, "button_paihang")->setHighlighted(tab == Tab::Ranking);
}

void ChartRecordPanel::showScoreOrRank(Tab tab) const {
    highlightTab(tab);
    const bool ranking = tab == Tab::Ranking;
    // Exactly one of the three panels ends up visible.
    child(_root, "panel_fenshu")->setVisible(!ranking && _hasScore);
    child(_root, "panel_unknown")->setVisible(!ranking && !_hasScore);
    child(_root, "panel_paihang")->setVisible(ranking);
}
