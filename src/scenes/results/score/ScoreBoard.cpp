/*
 * Fills and animates the widgets of the score scene from a finished play. The constructor picks
 * the song panel that the later calls search, the init methods start the counters and set the
 * experience bar, and the show methods bring in banner, award and level-up. The bar links the two
 * stages: initExpBar places it by the user's experience at that moment, and showExperience or
 * showLevelUp later runs it to the experience held then. The user therefore has to be updated
 * between those calls for the bar to move. Widgets are held as plain pointers into the content,
 * which must outlive the board.
 */
#include "scenes/results/score/ScoreBoard.h"

#include "core/RGame.h"
#include "core/sound/SoundEffectHelper.h"
#include "engine/actions/Actions.h"
#include "engine/layout/Layout.h"
#include "engine/layout/Timeline.h"
#include "engine/widgets/LoadingBar.h"
#include "engine/widgets/Lookup.h"
#include "model/Honour.h"
#include "net/stores/GameCache.h"
#include "net/stores/MusicCache.h"
#include "play/rules/Score.h"
#include "scenes/helpers/CommonUIHelper.h"
#include "scenes/helpers/Pictures.h"
#include "scenes/helpers/SongSlots.h"
#include "scenes/helpers/UIUtils.h"
#include "scenes/helpers/WidgetActions.h"
#include "scenes/results/score/TextNumberIncreaseAction.h"
#include "ui/rules/LevelProgress.h"
#include "ui/rules/WholeNumbers.h"

using engine::child;
using engine::ImageView;
using engine::Text;

namespace {

constexpr const char* kSongPanel = "panel_for_one_music";
constexpr const char* kRunPanel = "panel_for_multi_music";
constexpr const char* kLevelUpLayout = "level_up/level_up.csb";
constexpr int kLevelUpLastFrame = 170;
// Evaluations below this value get no mark on the score panel.
constexpr int kLowestShownEvaluation = 2;
constexpr int kNumberOutline = 2;
constexpr float kCountSeconds = 3;
constexpr float kLevelUpBarSeconds = 2;
constexpr float kPopSeconds = 0.35F;
constexpr float kConfettiSeconds = 6;
constexpr float kFullPercent = 100;

// Starts at 0 and reaches the number after three seconds. The type of the number picks the
// action's template: whole numbers are written plainly, and a float such as 98.5 with the format
// "%.2f" ends as 98.50.
template <class Number>
void countUp(engine::Node* parent, std::string_view name, Number to, std::string format = {}) {
    auto* label = child<Text>(parent, name);
    UIUtils::enableOutline(label, engine::kBlack, kNumberOutline);
    label->run(TextNumberIncreaseAction<Number>::create(0, to, kCountSeconds, std::move(format)));
}

/// Lets a hidden widget spring up to its size. Those that appear together take turns.
void popUp(engine::Node* node, int turn = 0) {
    // The target scale is read before the node is shrunk to 0; read afterwards, it would be 0 and
    // the widget would never appear. Turns start half a pop apart, so turn 2 waits 2 * 0.35 / 2 =
    // 0.35 seconds and overlaps the end of turn 1.
    const auto grow = engine::scaleTo(kPopSeconds, node->getScaleX(), node->getScaleY());
    node->setScale(0);
    node->setVisible(true);
    node->run(engine::sequence(engine::delay(static_cast<float>(turn) * kPopSeconds / 2),
                               engine::eased(engine::Easing::BackOut, grow)));
}

// The widget's name is also the stem of its picture: zimu with grade 3 loads
// evaluation/zimu_3.png.
void popUpMark(engine::Node* panel, const std::string& name, int grade, int turn) {
    auto* mark = child<ImageView>(panel, name);
    mark->loadTexture("evaluation/" + name + "_" + std::to_string(grade) + ".png");
    popUp(mark, turn);
}

const char* frameOf(ScoreBoard::Outcome outcome) {
    switch (outcome) {
        case ScoreBoard::Outcome::ChartCleared:
            return "common_mark/gqwc.png";
        case ScoreBoard::Outcome::ChartFailed:
            return "common_mark/yzsb.png";
        case ScoreBoard::Outcome::RunPassed:
            return "common_mark/tzwc.png";
        case ScoreBoard::Outcome::RunFailed:
            break;
    }
    // Reached by a failed run, which leaves the switch by its break.
    return "common_mark/tzsb.png";
}

}  // namespace

ScoreBoard::ScoreBoard(RGame& game, engine::Widget* content, bool isRun)
    : _game(game),
      _content(content),
      _songPanel(child(content, isRun ? kRunPanel : kSongPanel)),
      _awardPanel(child(content, "node_award/panel_award")),
      _experienceBar(child<engine::LoadingBar>(content, "loading_status/exp_progress")) {
    // The layout holds both panels. The one to keep was already looked up in the initialiser list,
    // so removing the other leaves _songPanel valid.
    child(content, isRun ? kSongPanel : kRunPanel)->removeFromParent();
    // The award stays hidden until showAward finds something to show in it.
    _awardPanel->setVisible(false);
    UIUtils::adaptNode(_songPanel);
    for (const char* name :
         {"dec_back3", "panel_award", "loading_status", "button_continue", "button_share", "game_status"}) {
        UIUtils::adaptNode(content, name);
    }
}

void ScoreBoard::initMusicPanel(int schemeId) const {
    CommonUIHelper::setCommMusicPanel(child(_songPanel, "node_music_panel/music_back"), schemeId, false);
}

void ScoreBoard::initMusicPanel(const std::string& runName, const std::vector<int>& schemeIds) const {
    child<Text>(_songPanel, "run_name")->setString(runName);
    // With more charts than slots no cover is filled in, not even the first ones; the name of the
    // run is still shown.
    if (schemeIds.size() > kSongSlotCount) {
        return;
    }
    fillSongSlots(_songPanel, "music_", schemeIds, [this](engine::Widget* slot, int schemeId) {
        auto* cover = child<ImageView>(slot, "music_pic");
        cover->loadTexture(songPicture(_game.getGameCache()->getMusicCache()->getMusicBySchemeId(schemeId)->getTag()));
        // The insets span the whole picture, so they are taken after loading, when the size is
        // that of the new cover.
        cover->setCapInsets({{}, cover->getPictureSize()});
    });
}

void ScoreBoard::initDetailInfo(const Score& score) const {
    engine::Widget* panel = child(_content, "dec_back3");
    const std::vector<int>& counts = score.resultCounts;
    countUp(panel, "total_notes_number", score.noteCount);
    // The three perfect grades are shown as one number: 10, 20 and 30 give 60.
    countUp(panel, "perfect_number",
            counts[EOperationResult_Perfect1] + counts[EOperationResult_Perfect2] + counts[EOperationResult_Perfect3]);
    countUp(panel, "great_number", counts[EOperationResult_Great]);
    countUp(panel, "bad_number", counts[EOperationResult_Bad]);
    countUp(panel, "miss_number", counts[EOperationResult_Miss]);
    countUp(panel, "maxcombo_number", score.maxCombo);
}

void ScoreBoard::initExpBar() const {
    // Keeps the end marker at the tip of the bar: 25 percent of a bar 400 wide puts it at 100. The
    // listener is set before the first percent so that this one can reach it too.
    _experienceBar->setPercentListener([bar = _experienceBar, end = child(_experienceBar, "exp_end")](float percent) {
        end->setPositionX(percent * bar->getContentSize().width / kFullPercent);
    });
    _experienceBar->setPercent(experiencePercent());
    showLevel();
}

void ScoreBoard::initScorePanel(const Score& score, int honour, int evaluation) const {
    addEvaluationAtlas();
    engine::Widget* panel = child(_songPanel, "panel_score");
    countUp(panel, "dec_back/score", wholePart(score.multipleScore));
    countUp(panel, "dec_back/score_pro", score.professionScore, "%.2f");
    SoundEffectHelper::playEffect(EnumSoundEffects_ScoreRolling);

    // The marks appear one after another by their turn numbers, 1 to 4. A mark that is not earned
    // leaves its turn empty, and the later ones do not move up. The honour mark and jsf share turn
    // 3 and spring up together.
    if (evaluation >= kLowestShownEvaluation) {
        popUpMark(panel, "zimu", evaluation, 1);
        popUpMark(panel, "wenzi", evaluation, 2);
    }
    if (model::isCleared(honour)) {
        popUpMark(panel, "pro_level", honour, 3);
        popUp(child(panel, "jsf"), 3);
    }
    // The full combo is judged from the local counts, unlike the marks above, which follow the
    // honour and evaluation passed in.
    if (score.badAndMissCount() == 0) {
        popUp(child(panel, "allcombo"), 4);
    }
}

void ScoreBoard::showOutcome(Outcome outcome) const {
    auto* banner = child<ImageView>(_content, "game_status");
    banner->loadTexture(frameOf(outcome));
    popUp(banner);
    if (outcome == Outcome::ChartCleared || outcome == Outcome::RunPassed) {
        // The confetti is on screen for about 7.35 seconds: 0.35 to fade in, 6 to stay and 1 to
        // fade out. It is hidden again at the end.
        child(_content, "confetti")
            ->run(engine::sequence(engine::show(), engine::fadeIn(kPopSeconds), engine::delay(kConfettiSeconds),
                                   engine::fadeOut(1), engine::hide()));
    }
}

void ScoreBoard::showAward(const model::Award& award, const model::Award& addition) const {
    // This has to come first, because the visibility of the first item, tested below, tells
    // whether the award holds anything.
    CommonUIHelper::initAwardPanelWithAddition(&_game, _awardPanel, award, addition);
    // A lost play can be answered with an award that holds nothing.
    if (child(_awardPanel, "panel_award_item_1")->isVisible()) {
        popUp(_awardPanel, 2);
    }
}

void ScoreBoard::showExperience() const {
    _experienceBar->run(LoadingBarTo::create(kCountSeconds, experiencePercent()));
}

void ScoreBoard::showLevelUp(engine::Node* scene) const {
    SoundEffectHelper::playEffect(EnumSoundEffects_PlayerLevelUp);
    // The bar fills up, the level text changes while it is full, and then it climbs from 0 to the
    // new share. The target is computed now but the level is read in the callback, so the user
    // must already hold the new level when this is called. The callback uses this board, which has
    // to live until it has run.
    _experienceBar->run(engine::sequence(LoadingBarTo::create(kLevelUpBarSeconds, kFullPercent),
                                         engine::call([this] { showLevel(); }),
                                         LoadingBarFromTo::create(kLevelUpBarSeconds, 0, experiencePercent())));

    const auto layout = engine::loadLayout(kLevelUpLayout);
    scene->addChild(layout);
    UIUtils::adaptNode(layout.get(), "panel_flash");
    child<Text>(layout.get(), "panel_flash/level_number")->setString(std::to_string(_game.getUser().getLevel()));
    const auto timeline = engine::loadTimeline(kLevelUpLayout);
    layout->run(timeline);
    // The layout fades itself out after its last frame. The scene holds it as a child, so the
    // plain pointer needs no reference of its own.
    timeline->setLastFrameCallback([shown = layout.get()] { UIUtils::removeNodeFadeOut(shown); });
    timeline->gotoFrameAndPlay(0, kLevelUpLastFrame, false);
}

// Share of the present level that is done, as a percentage: a ratio of 0.25 gives 25. It is
// computed anew at each call, so it follows the user's latest level and experience.
float ScoreBoard::experiencePercent() const {
    const model::User& user = _game.getUser();
    return levelProgress(_game.getLevelExpTable(), user.getLevel(), user.getExperience()).ratio * kFullPercent;
}

void ScoreBoard::showLevel() const {
    child<Text>(_content, "loading_status/level")->setString(std::to_string(_game.getUser().getLevel()));
}
