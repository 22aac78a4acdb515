/*
 * Runs the shelves of free mode, one per difficulty, with a detail panel for the selected song and
 * a record strip. Once the shelves are filled, showSchemePage picks a difficulty and
 * applyDifficulty shows it. When a shelf turns, onTurnBegan hides the details and selectMusic
 * shows those of the newly selected page. The ranking takes two requests, the board and then its
 * users, and is shown only if the shelf is still on that chart. The one copy in _scores serves the
 * shelves, the best scores and the locks alike.
 */
#include "scenes/modes/free/RSceneFreeMode.h"

#include <algorithm>

#include "core/RGame.h"
#include "engine/actions/Actions.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/widgets/Button.h"
#include "net/client/RemoterServers.h"
#include "net/stores/Footprint.h"
#include "net/stores/GameCache.h"
#include "net/stores/MusicCache.h"
#include "net/stores/RankingsCache.h"
#include "scenes/helpers/CommonUIHelper.h"
#include "scenes/helpers/MenuMusic.h"
#include "scenes/helpers/Taps.h"
#include "scenes/helpers/UIUtils.h"
#include "scenes/modes/free/ChartBoard.h"
#include "scenes/modes/free/SongShelf.h"
#include "ui/rules/WholeNumbers.h"

using engine::child;
using engine::Text;

namespace {

constexpr CarouselLook kShelfLook{.centerScale = 1.4F};
constexpr float kTurnSeconds = 0.25F;

}  // namespace

engine::Ref<RSceneFreeMode> RSceneFreeMode::create(RGame*) {
    return engine::makeInitialised<RSceneFreeMode>();
}

// The layout has to be loaded first, as initUI looks up widgets in it; initClickEvent then uses
// _songDetail, which initUI sets.
bool RSceneFreeMode::init() {
    initSongMode(RGame::getInstance(), "free_mode/free_mode.csb", "pageview_musiclist", kShelfLook);
    initUI();
    initClickEvent();
    UIAdapt();
    return true;
}

void RSceneFreeMode::initUI() {
    // Taken out of the shelf so that it is not a page itself: fillShelf numbers pages by the
    // shelf's page count and relies on starting from none.
    _spineTemplate = engine::takeChild(getLayout(), "pageview_musiclist/music_1");
    _songDetail = widget("music_detail/music_back");
    _songDetail->setVisible(false);
    _records = ChartRecordPanel(widget("rank_di"));
}

void RSceneFreeMode::initClickEvent() {
    for (int difficulty = 0; difficulty < kDifficultyCount; ++difficulty) {
        onTap(levelButton(difficulty), [this, difficulty] { changeMusicListByDifficulty(difficulty); });
    }

    const auto play = [this] {
        SoundEffectHelper::playEffect(EnumSoundEffects_CommonButton);
        openSelectProp(EGameMode_Free);
    };
    engine::Widget* picture = child(_songDetail, "music_pic");
    onTapOrLongPress(picture, play, [this] { openSongCard(getSelectedSchemeId()); });
    // A drag that starts on the picture turns the shelf behind it.
    picture->setSwallowTouches(false);

    onTap(widget("button_pingfen"), [this] { _records.openScoreTab(); });
    onTap(widget("button_paihang"), [this] { getTop50RankingList(); });
    onSilentTap(widget("button_more"), [this] {
        if (!_boardWindow) {
            _boardWindow.emplace(getLayout());
        }
        _boardWindow->showFriendOrWolrdRankList(ERankType_Friend);
    });
}

void RSceneFreeMode::UIAdapt() const {
    for (const char* name : {"musiclistbackground", "hard_level_back", "rank_di", "zhanlidi"}) {
        UIUtils::adaptNode(widget(name));
    }
}

void RSceneFreeMode::addSpriteFrameCache() {
    SongModeScene::addSpriteFrameCache();
    engine::SpriteFrameCache::getInstance().addAtlas("free_mode/free_mode.plist");
}

void RSceneFreeMode::scheduleFuncsBegin() {
    const model::User& user = getGame()->getUser();
    widget<Text>("zhanli_score")->setString(std::to_string(wholePart(user.getPower())));
    // freeModeCharts reads the study charts, so for these users the shelves wait for the reply.
    // Until then changeMusicListByDifficulty ignores taps.
    if (user.getIsSuper()) {
        getGame()->getRemoteServers()->getStudySchemes(whileAlive(this, [this](int) { initMusicList(); }));
    } else {
        initMusicList();
    }
}

void RSceneFreeMode::initMusicList() {
    _scores = *songs().getSchemeScores();
    const ChartsByDifficulty lists = freeModeCharts(*songs().getAllMusics(), _scores, songs().getStudyschemes());
    for (int difficulty = 0; difficulty < kDifficultyCount; ++difficulty) {
        fillShelf(carousel(difficulty), *_spineTemplate, lists.at(difficulty), _scores, songs());
    }
    showSchemePage(lists);
}

void RSceneFreeMode::showSchemePage(const ChartsByDifficulty& lists) {
    const int remembered = getGame()->getGameCache()->getFootprint()->lastFreeSchemeId;
    // The first difficulty that lists the remembered chart wins. With no match the first easy
    // chart is taken, or id 0 when there is none.
    for (int difficulty = 0; difficulty < kDifficultyCount; ++difficulty) {
        if (std::ranges::count(lists.at(difficulty), remembered, &model::Scheme::getId) > 0) {
            applyDifficulty(difficulty, songOf(remembered));
            return;
        }
    }
    const std::vector<model::Scheme>& easy = lists.at(SchemeDifficulty_Easy);
    applyDifficulty(SchemeDifficulty_Easy, songOf(easy.empty() ? 0 : easy.front().getId()));
}

engine::Button* RSceneFreeMode::levelButton(int difficulty) const {
    return widget<engine::Button>("hardlevel/level_btn_" + std::to_string(difficulty));
}

void RSceneFreeMode::changeMusicListByDifficulty(int difficulty) {
    const bool areShelvesFilled = getDifficulty() >= 0;
    // A negative difficulty means that none has been applied yet. A tap on the difficulty already
    // shown does nothing, except on Easy, which is applied again.
    if (areShelvesFilled && (difficulty != getDifficulty() || difficulty == SchemeDifficulty_Easy)) {
        applyDifficulty(difficulty, songOf(getSelectedSchemeId()));
    }
}

void RSceneFreeMode::applyDifficulty(int difficulty, const model::Music& song) {
    for (int level = 0; level < kDifficultyCount; ++level) {
        const bool chosen = level == difficulty;
        levelButton(level)->setHighlighted(chosen);
        widget("hardlevel/level_" + std::to_string(level))->setVisible(chosen);
        // The chosen level stays enabled whatever the song has there. Any other needs an unlocked
        // chart of the same song, since a change of difficulty keeps the song.
        showLock(level, !chosen && unlockedChartOf(song, level, _scores) == nullptr);
    }
    showDifficulty(difficulty, song);
}

void RSceneFreeMode::showLock(int difficulty, bool locked) const {
    levelButton(difficulty)->setEnabled(!locked);
    child(levelButton(difficulty), "lock")->setVisible(locked);
}

void RSceneFreeMode::onTurnBegan() {
    // The picture lets touches through, so the drag that turns the shelf may have begun as a press
    // on it; without the cancel it could still start play or open the card.
    cancelTapOrLongPress(child(_songDetail, "music_pic"));
    UIUtils::invisibleNodeFadeOut(_songDetail, kTurnSeconds);
    closeShelf(shownCarousel(), kTurnSeconds);
}

void RSceneFreeMode::selectMusic() {
    SoundEffectHelper::playEffect(EnumSoundEffects_SlideScreen);
    // Written before the early return, so that an empty shelf gets its text too, which is 0/0.
    widget<Text>("text_music_index")->setString(shelfIndexText(shownCarousel()));
    const int schemeId = getSelectedSchemeId();
    shownCarousel().setVisible(schemeId != 0);
    _songDetail->setVisible(schemeId != 0);
    widget("no_songs")->setVisible(schemeId == 0);
    widget("rank_di")->setVisible(schemeId != 0);
    if (schemeId == 0) {
        return;
    }

    getGame()->getGameCache()->getFootprint()->lastFreeSchemeId = schemeId;
    openShelf(shownCarousel(), kTurnSeconds);
    // The Pro button keeps what the last change of difficulty gave it.
    for (int difficulty = 0; difficulty < SchemeDifficulty_Pro; ++difficulty) {
        showLock(difficulty, unlockedChartOf(songOf(schemeId), difficulty, _scores) == nullptr);
    }
    showSongDetail(schemeId);
}

void RSceneFreeMode::showSongDetail(int schemeId) {
    const bool isMystery = isOnMysteryPage(shownCarousel());
    UIUtils::nodeFadeIn(_songDetail, kTurnSeconds);
    CommonUIHelper::setCommMusicPanel(_songDetail, schemeId, isMystery);
    // The mystery page keeps its song unknown, so it shows no score and plays no audition; the
    // return keeps the lines below from revealing the chart behind it.
    if (isMystery) {
        child(_songDetail, "fresh")->setVisible(false);
        _records.showNoScore();
        fadeOutMusic();
        return;
    }
    const model::SchemeScore* score = store::find(_scores, schemeId);
    // Without a score an otherwise blank record is passed, with the id filled in because showScore
    // grades by chart.
    _records.showScore(score != nullptr ? *score : model::SchemeScore().setSchemeId(schemeId), songs());
    auditions().play(songOf(schemeId).getTag());
}

void RSceneFreeMode::getTop50RankingList() {
    if (getSelectedSchemeId() != 0 && !isOnMysteryPage(shownCarousel())) {
        // The button is marked at once, while the panel changes only after both replies, in
        // showTop3Ranking.
        _records.highlightTab(ChartRecordPanel::Tab::Ranking);
        getGame()->getRemoteServers()->getSchemeTop50RankingList(
            getSelectedSchemeId(), whileAlive(this, [this](int) { getTopSchemeUserInfo(); }));
    }
}

void RSceneFreeMode::getTopSchemeUserInfo() {
    const GameCache& stores = *getGame()->getGameCache();
    const auto show = [this, &stores](int) {
        const model::RankingA& board = *stores.getRankingsCache()->getSchemesCache();
        // A shelf that was still gliding has come to rest on another chart by now.
        if (board.getObjectId() == getSelectedSchemeId() && !isOnMysteryPage(shownCarousel())) {
            _records.showTop3Ranking(board, *stores.getUserCache());
        }
    };
    // Friends are requested along with the top, although the strip shows only three places,
    // because the board window draws its rows from the same user store.
    getGame()->getRemoteServers()->getUsers(usersOnBoard(*stores.getRankingsCache()->getSchemesCache()),
                                            whileAlive(this, show));
}
