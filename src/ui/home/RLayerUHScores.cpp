/*
 * Fetches the player's best scores and sorts them into one list per difficulty. The difficulty
 * buttons work from the start, while the lists are null until initDisplayList runs on the server's
 * answer, so selectScoreLevel has to cope with both states. Rows are made once, from the music
 * store's scores joined to their charts by id; after that a tap only changes what is visible.
 */
#include "ui/home/RLayerUHScores.h"

#include "core/RGame.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ListView.h"
#include "net/client/RemoterServers.h"
#include "net/stores/GameCache.h"
#include "net/stores/MusicCache.h"
#include "scenes/helpers/Pictures.h"
#include "scenes/helpers/ScoreMarks.h"
#include "scenes/helpers/Taps.h"
#include "ui/rules/WholeNumbers.h"

using engine::child;
using engine::ImageView;
using engine::Text;

namespace {

/// By SchemeDifficulty.
constexpr std::array kButtonPictures = {"user_home/jiandan", "user_home/putong", "user_home/kunnan", "user_home/dashi"};

std::string difficultyButton(int difficulty) {
    return "diffcult/hardlevel/level_btn_" + std::to_string(difficulty);
}

// The kind names both the child and the picture: zimu with grade 3 puts evaluation/zimu_3.png into
// evaluation_zimu.
void showGrade(engine::Node* item, const std::string& kind, int grade) {
    child<ImageView>(item, "evaluation_" + kind)
        ->loadTexture("evaluation/" + kind + "_" + std::to_string(grade) + ".png");
}

void fillScoreItem(engine::Widget* item, const model::SchemeScore& best, const model::Scheme& chart,
                   MusicCache& songs) {
    const std::string& tag = songs.getMusicBySchemeId(chart.getId())->getTag();
    item->setTag(chart.getId());
    child<ImageView>(item, "music_pic")->loadTexture(songPicture(tag));
    child<ImageView>(item, "music_name")->loadTexture(whiteTitleFrame(tag));
    child<Text>(item, "music_level")->setString(std::to_string(chart.getHardLevel()));

    // One rank, worked out from the multiple score and the chart, picks both grade pictures. The
    // honor badge below rests on the profession score instead.
    const int rank = songs.getMultiScoreLevel(static_cast<float>(best.getMultipleScore()), chart.getId());
    showGrade(item, "zimu", rank);
    showGrade(item, "wenzi", rank);
    child<Text>(item, "score")->setString(std::to_string(best.getMultipleScore()));
    // The decimal is fixed text: a whole part of 97 is written 97.0.
    child<Text>(item, "score_pro")->setString(std::to_string(wholePart(best.getProfessionScore())) + ".0");
    showBadge(child<ImageView>(item, "honor"), MusicCache::getProScoreLevel(best.getProfessionScore()));
}

}  // namespace

engine::Ref<RLayerUHScores> RLayerUHScores::create() {
    return engine::makeInitialised<RLayerUHScores>();
}

bool RLayerUHScores::init() {
    _scorePanel =
        addPanel("uh_scores/scores.csb", "panel_score", {"panel_buttons", "zhanlidi", "listpanel", "dec_buttons_back"});
    _difficultyBar = child(_scorePanel, "dec_buttons_back");
    dockBar(_difficultyBar, kTopLine);
    for (int difficulty = 0; difficulty < kDifficultyCount; ++difficulty) {
        onSilentTap(_difficultyBar, difficultyButton(difficulty), [this, difficulty] { selectScoreLevel(difficulty); });
    }
    // The list in the layout is only a pattern, hidden until initDisplayList takes it out and
    // clones it.
    child(_scorePanel, "listview_music_score")->setVisible(false);
    getListFromServer();
    return true;
}

void RLayerUHScores::getListFromServer() {
    RGame::getInstance()->getRemoteServers()->getSchemeScore(
        engine::whileAlive(this, [this](int) { initDisplayList(); }));
}

void RLayerUHScores::initDisplayList() {
    // The atlases are added first, since the rows built below load title and grade pictures by
    // name.
    addSongNameAtlas();
    addEvaluationAtlas();
    // The row must be taken before the list, because its path leads through the list; the clones
    // then start without a sample row.
    const auto itemTemplate = engine::takeChild(_scorePanel, "listview_music_score/panel_exp");
    const auto listTemplate = engine::takeChild<engine::ListView>(_scorePanel, "listview_music_score");
    // The loop variable is a reference to the pointer, so that the assignment at the end fills
    // _scoreLists itself.
    for (engine::ListView*& list : _scoreLists) {
        const auto copy = engine::cloneOf(*listTemplate);
        copy->setItemTemplate(itemTemplate);
        child(_scorePanel, "listpanel")->addChild(copy);
        list = copy;
    }

    const RGame& game = *RGame::getInstance();
    MusicCache& songs = *game.getGameCache()->getMusicCache();
    for (const auto& [id, best] : *songs.getSchemeScores()) {
        // An entry that lacks either a multiple score or an honour gets no row, so a list can stay
        // empty although the store has entries for that difficulty.
        if (best.getMultipleScore() == 0 || best.getHonour() == 0) {
            continue;
        }
        const model::Scheme chart = songs.getSchemeBySchemeId(id);
        // The range check protects the lookup below: only 0 to 3 have a list, and at() throws for
        // anything else. An id that yields a chart without its own id is passed over too.
        if (chart.hasId() && chart.getDifficulty() >= 0 && chart.getDifficulty() < kDifficultyCount) {
            fillScoreItem(_scoreLists.at(chart.getDifficulty())->pushBackTemplateItem(), best, chart, songs);
        }
    }
    // Sets the lists' visibility for the first time, and brings the tab to the easy page whatever
    // was tapped during the wait.
    selectScoreLevel(SchemeDifficulty_Easy);
    child<Text>(_scorePanel, "zhanlidi/zhanli_score")->setString(std::to_string(wholePart(game.getUser().getPower())));
}

void RLayerUHScores::selectScoreLevel(int difficulty) {
    SoundEffectHelper::playEffect(EnumSoundEffects_CommonButton);
    for (int other = 0; other < kDifficultyCount; ++other) {
        const bool selected = other == difficulty;
        const std::string picture = kButtonPictures.at(other) + std::string(selected ? "_selected.png" : ".png");
        child<engine::Button>(_difficultyBar, difficultyButton(other))->loadTextures(picture, picture);
        child(_difficultyBar, "level_" + std::to_string(other))->setVisible(selected);
        // Before the server has answered there is no list to switch, and only the buttons and
        // level marks change.
        if (engine::ListView* list = _scoreLists.at(other)) {
            list->setVisible(selected);
        }
    }
    // A null list means that the answer is still awaited, so the label for no scores stays hidden;
    // it appears only for a list that was built and has no rows.
    const engine::ListView* shown = _scoreLists.at(difficulty);
    child(_scorePanel, "no_scores")->setVisible(shown != nullptr && shown->getItemCount() == 0);
}
