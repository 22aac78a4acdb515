/*
 * Presents the result of a play and leads the player on to the next scene. `init` copies the play
 * state and builds the guide and the board; once the transition is over, the result is submitted
 * by game mode, and the reply fills the board and a queue of steps. Each step hands over to the
 * next through `doNextCallback`, until the guide's advice closes the queue. Leaving is separate
 * from that queue: the continue button works as soon as the result has been submitted, and a story
 * play may pass through a film first.
 */
#include "scenes/results/score/RSceneScoreMark.h"

#include "core/Preference.h"
#include "core/RGame.h"
#include "engine/layout/Timeline.h"
#include "engine/render/SpriteFrameCache.h"
#include "model/GateIndex.h"
#include "model/Honour.h"
#include "model/StoryCycle.h"
#include "net/client/RemoterServers.h"
#include "net/stores/ActivityCache.h"
#include "net/stores/ChallengeCache.h"
#include "net/stores/GameCache.h"
#include "net/stores/MusicCache.h"
#include "scenes/helpers/Pictures.h"
#include "scenes/helpers/Taps.h"
#include "scenes/helpers/Texts.h"
#include "scenes/hub/UserInfoDisplay.h"
#include "ui/guide/RUIComGuide.h"
#include "ui/hub/RLayerReward.h"

using Occasion = ResultGuide::Occasion;
using Outcome = ScoreBoard::Outcome;

namespace {

constexpr const char* kLayout = "common_mark/common_mark.csb";
constexpr const char* kUserBarName = "UserInfoDisplay";
constexpr int kLoopLastFrame = 480;

// A negative difficulty is raised to 0, so -1 reads as Easy, while 2 gives Hard. The table has
// four entries and `at` throws beyond them, so a difficulty must stay below 4.
std::string difficultyName(int difficulty) {
    constexpr std::array kNames = {MultiLanguage::EDescriptionType_Easy, MultiLanguage::EDescriptionType_Normal,
                                   MultiLanguage::EDescriptionType_Hard, MultiLanguage::EDescriptionType_Pro};
    return describe(kNames.at(std::max(difficulty, 0)));
}

}  // namespace

engine::Ref<RSceneScoreMark> RSceneScoreMark::create() {
    return engine::makeInitialised<RSceneScoreMark>();
}

bool RSceneScoreMark::init() {
    RGame* game = RGame::getInstance();
    _play = *game->getGameManager();
    // The chapter and the gate number, also of a play that has none.
    _play.challengeGate.resize(2);
    // The guide keeps its own copy of the score. It has to exist before the transition ends,
    // because submitting already reports occasions to it.
    _guide.emplace(*game, _play.score);
    initMenu(game, kLayout);
    initUI();
    return true;
}

void RSceneScoreMark::initUI() {
    const auto userBar = UserInfoDisplay::create(getSceneModel());
    // The name lets `turnScene` find the bar and remove it when the film starts.
    userBar->setName(kUserBarName);
    getLayout()->addChild(userBar);
    if (!hasFilm()) {
        widget("button_skip")->removeFromParent();
    }
    onTap(widget("button_continue"), [this] { turnScene(); });
    onSilentTap(widget("button_share"), [game = getGame()] {
        game->doSocialShare(
            describe(MultiLanguage::EDescriptionType_ClearShareMessage, {{"$NAME", game->getUser().getNickname()}}));
    });

    // Every later panel, outcome and award goes through the board, so it is built here, before
    // anything can be submitted.
    _board.emplace(*getGame(), widget("background/content"), isRun());
    if (isRun()) {
        initRunPanel();
    } else {
        _board->initMusicPanel(_play.score.schemeId);
    }
    _board->initDetailInfo(_play.score);
    _board->initExpBar();
    addFlash();

    const auto reward = RLayerReward::create();
    addChild(reward);
    _reward = reward.get();
}

void RSceneScoreMark::initRunPanel() {
    // A generic lambda, as a gate and an activity are different types that merely share `getName`
    // and `getSchemes`.
    const auto show = [this](const auto& run) { _board->initMusicPanel(run.getName(), run.getSchemes()); };
    if (_play.gameMode == EGameMode_Challenge) {
        show(playedGate());
    } else {
        show(playedActivity());
    }
}

void RSceneScoreMark::addFlash() {
    addCommonFlash();
    const auto timeline = engine::loadTimeline(kLayout);
    getLayout()->run(timeline);
    timeline->gotoFrameAndPlay(0, kLoopLastFrame, true);
    if (hasFilm()) {
        // Runs within `init`, so the film is chosen by the user's story gate as it stands before
        // this play is submitted. `leaveForStory` reads the gate again later and may find another.
        _film.load(getGame(), model::placeInStoryChapter(getGame()->getUser().getCurrentStoryGate()), getLayout());
    }
}

void RSceneScoreMark::addSpriteFrameCache() {
    engine::SpriteFrameCache::getInstance().addAtlas("common_mark/common_mark_plist.plist");
    addAwardAtlas();
}

void RSceneScoreMark::afterSceneTransOver() {
    submitResult();
    _guide->guidePosition(Occasion::ResultShown);
}

// Decides three things that must agree: whether the skip button stays, whether the film is loaded
// and whether `turnScene` starts it.
bool RSceneScoreMark::hasFilm() const {
    return _play.gameMode == EGameMode_Story && !getGame()->getPreference()->isSkipPrologueEnabled();
}

model::ChallengGate RSceneScoreMark::playedGate() const {
    const model::ChallengGate* gate = getGame()->getGameCache()->getChallengeCache()->getChallengeGate(
        _play.challengeGate[0], _play.challengeGate[1]);
    // Returned by value, because the fallback is a temporary that a reference would not outlive.
    return gate != nullptr ? *gate : model::ChallengGate();
}

model::NormalActivity RSceneScoreMark::playedActivity() const {
    const auto* activity = getGame()->getGameCache()->getActivityCache()->getActivityById(_play.activityId);
    return activity != nullptr ? *activity : model::NormalActivity();
}

// Submitting

void RSceneScoreMark::submitResult() {
    // Set when the request goes out, not when the reply arrives, so a slow or lost reply does not
    // keep the player in this scene.
    _submitted = true;
    if (_play.gameMode == EGameMode_Story || _play.gameMode == EGameMode_Free) {
        submitChartResult();
    } else if (_play.gameMode == EGameMode_Challenge) {
        submitGateResult();
    } else if (_play.gameMode == EGameMode_Activity) {
        submitActivityResult();
    }
}

void RSceneScoreMark::submitChartResult() {
    // The outcome of a single song follows from its own honour, so it is shown without waiting for
    // the server.
    showFreeOrStoryGameTag();
    MusicCache& songs = *getGame()->getGameCache()->getMusicCache();
    const model::GameResult result =
        buildFreeOrStoryResult(_play.score, _play.props, songs.getSchemeScoreByID(_play.score.schemeId));
    // Looked up before the request, from the stores as they are now. `getUnlockWarning` reads the
    // chart's unlock flag only after the reply.
    _nextChart = findNextChart(result, songs);

    // The level is kept from before the request; `handleExpUp` compares it with the level after
    // the reply.
    const int level = getGame()->getUser().getLevel();
    // The player may leave before the reply comes, and the callback uses `this`; hence the
    // `whileAlive` wrapper.
    const auto done =
        whileAlive(this, [this, level](int, const model::RichAward& reply) { showChartReply(level, reply); });
    if (_play.gameMode == EGameMode_Story) {
        getGame()->getRemoteServers()->submitStoryResult(model::placeInStoryChapter(_play.storyGate), result, done);
    } else {
        getGame()->getRemoteServers()->submitFreeResult(result, done);
    }
}

void RSceneScoreMark::submitGateResult() {
    const model::ChallengGate gate = playedGate();
    const int index = model::gateIndex(_play.challengeGate[0], _play.challengeGate[1]);
    // Only the gate right after the last one passed counts as a first pass. With 6 as the current
    // gate, 7 earns the massive award, while 5 or 6 earns the normal one. This is settled before
    // the request and captured, so a gate moved by the reply cannot change it.
    const bool isFirstPass = index == getGame()->getUser().getCurrentChallengeGate() + 1;
    const model::Award award = isFirstPass ? gate.getMassiveAward() : gate.getNormalAward();
    const int level = getGame()->getUser().getLevel();

    const auto done = [this, index, isFirstPass, award, level](int status, const model::RichAward& reply) {
        // These occasions ask whether the gate was played, not how the server judged it. They are
        // reported before `showRunReply`, since that starts the steps that end with the guide's
        // advice.
        if (isFirstPass && index == 1) {
            _guide->guidePosition(Occasion::FirstGatePlayed);
        } else if (isFirstPass && index == model::kLastTeachingGate) {
            _guide->guidePosition(Occasion::LastLessonPlayed);
        }
        showRunReply(level, status, reply, award);
    };
    getGame()->getRemoteServers()->sumbitChallengeScore(
        index, buildChallengeOrActivityResult(_play.score, gate.getSchemes(), _play.props), whileAlive(this, done));
}

void RSceneScoreMark::submitActivityResult() {
    const model::NormalActivity activity = playedActivity();
    // Asked before submitting, so that this very play does not count as an earlier finish. A
    // repeated activity earns only the least award.
    const bool wasFinished = getGame()->getGameCache()->getActivityCache()->isUserActivityFinished(_play.activityId);
    const model::Award award = wasFinished ? activity.getLeastAward() : activity.getMassiveAward();
    const int level = getGame()->getUser().getLevel();

    getGame()->getRemoteServers()->submitNormalActivityResult(
        _play.activityId, buildChallengeOrActivityResult(_play.score, activity.getSchemes(), _play.props),
        whileAlive(this, [this, award, level](int status, const model::RichAward& reply) {
            showRunReply(level, status, reply, award);
        }));
}

void RSceneScoreMark::showChartReply(int levelBefore, const model::RichAward& reply) {
    // An award may come with an addition. Of a longer list nothing is granted, so nothing is shown.
    std::vector<model::Award> awards = reply.getAwards();
    if (awards.size() > 2) {
        awards.clear();
    }
    // Fills up with empty awards so that both indexes below exist: a reply without awards gives
    // two empty ones, a reply with one leaves the addition empty.
    awards.resize(2);
    _hasPassed = model::isCleared(_play.score.honour);
    _board->showAward(awards[0], awards[1]);
    _board->initScorePanel(_play.score, reply.getHonour(), reply.getEvaluation());
    // Only the first award reaches the steps; the addition appears on the board alone.
    showSomeResults(levelBefore, reply.getHonour(), awards[0]);
}

void RSceneScoreMark::showRunReply(int levelBefore, int status, const model::RichAward& reply,
                                   const model::Award& award) {
    showChallengeOrActivityGameTag(status);
    _hasPassed = status != kStatusRunFailed;
    if (!_hasPassed) {
        // A failed run gets neither an award nor a score panel. The empty award passed on keeps
        // the items of `award` from being presented.
        showSomeResults(levelBefore, reply.getHonour(), {});
        return;
    }
    _board->showAward(award, {});
    _board->initScorePanel(_play.score, reply.getHonour(), reply.getEvaluation());
    showSomeResults(levelBefore, reply.getHonour(), award);
}

void RSceneScoreMark::showFreeOrStoryGameTag() {
    const bool isCleared = model::isCleared(_play.score.honour);
    _board->showOutcome(isCleared ? Outcome::ChartCleared : Outcome::ChartFailed);
    SoundEffectHelper::playEffect(isCleared ? EnumSoundEffects_AllCombo : EnumSoundEffects_Failed);
    if (isCleared) {
        _guide->guidePosition(Occasion::ChartCleared);
    } else {
        _guide->guidePosition(Occasion::Failed);
        _guide->guidePosition(Occasion::ChartFailed);
    }
    // Reported for cleared and failed charts alike, as it depends on the misses and not on the
    // outcome.
    _guide->guidePosition(Occasion::ChartPlayed);
}

void RSceneScoreMark::showChallengeOrActivityGameTag(int status) {
    // Unlike a single song, a run is judged by the server, so its outcome can be shown only once
    // the status is known.
    _board->showOutcome(status == kStatusRunFailed ? Outcome::RunFailed : Outcome::RunPassed);
    if (status == kStatusRunFailed) {
        _guide->guidePosition(Occasion::Failed);
    }
}

// The steps after the reply

void RSceneScoreMark::showSomeResults(int levelBefore, int serverHonour, const model::Award& award) {
    // The default character does not praise every free play.
    const bool staysSilent = _play.gameMode == EGameMode_Free && model::isCleared(serverHonour) &&
                             characterLine(MultiLanguage::ECharacterLine_PlayPerfect) ==
                                 describe(MultiLanguage::EDescriptionType_RozId_Play_Prefect);
    // Silence needs all three conditions: a free play, a cleared honour from the server, and a
    // character whose praise equals the default text. A failed free play still gets its line.
    if (!staysSilent) {
        pushCallback([this] { popPlayResult(); });
    }
    // The steps run in the order in which they are queued.
    pushCallback([this, levelBefore] { handleExpUp(levelBefore); });
    // Only `submitChartResult` looks for a next chart, so a run has none to announce.
    if (!isRun()) {
        pushCallback([this] { popUnlockSchemeWarning(); });
    }
    if (holdsItems(award)) {
        pushCallback([this, award] { popPieces(award); });
    }
    pushCallback([this] { showGuide(); });
    // Starts the chain; from here on each step calls the next. Steps that need no tap run right
    // inside this call.
    doNextCallback();
    getGame()->updateUserInfoDisplay();
}

void RSceneScoreMark::doNextCallback() {
    if (!_steps.empty()) {
        // The step is moved out and popped before it runs, because it may call `doNextCallback`
        // again before it returns. Left in the queue, it would be run a second time by that inner
        // call.
        const CallbackReference step = std::move(_steps.front());
        _steps.pop_front();
        step();
    }
}

RSceneScoreMark::CallbackReference RSceneScoreMark::nextStep() {
    return whileAlive(this, [this] { doNextCallback(); });
}

std::string RSceneScoreMark::characterLine(MultiLanguage::ECharacterLine line) const {
    return getGame()->getSpecialPeopleWords(getGame()->getUser().getCurrentHeadImage())[line];
}

void RSceneScoreMark::say(const std::string& text, const CallbackReference& done) {
    // `done` has to run even if nothing is shown, or the queue would stall. With a dialog on
    // screen it is left to the dialog.
    if (text.empty() || !getGame()->getRUIComGuide()->showDialog(text, done)) {
        done();
    }
}

void RSceneScoreMark::popPlayResult() {
    say(characterLine(_hasPassed ? MultiLanguage::ECharacterLine_PlayPerfect : MultiLanguage::ECharacterLine_PlayFail),
        nextStep());
}

void RSceneScoreMark::handleExpUp(int levelBefore) {
    // From level 4 to 5, the level-up is shown and the next step waits for the character's line.
    // If the level is still 4, the experience is shown and the next step follows at once.
    if (getGame()->getUser().getLevel() > levelBefore) {
        _board->showLevelUp(this);
        say(characterLine(MultiLanguage::ECharacterLine_LevelUp), nextStep());
    } else {
        _board->showExperience();
        doNextCallback();
    }
}

std::string RSceneScoreMark::getUnlockWarning() const {
    if (!_nextChart) {
        return {};
    }
    MusicCache& songs = *getGame()->getGameCache()->getMusicCache();
    const model::SchemeScore* kept = songs.getSchemeScoreByID(_nextChart->schemeId);
    // An owned chart is worth telling about only if its stored score carries the unlock flag; no
    // stored score counts as no flag. A chart that is not owned passes this test whatever its
    // flag, and gets the text about access instead.
    if (_nextChart->isOwned && (kept == nullptr || !kept->getUnlockFlag())) {
        return {};
    }
    return describe(_nextChart->isOwned ? MultiLanguage::EDescriptionType_SchemeUnlocked
                                        : MultiLanguage::EDescriptionType_SchemeUnlockedAccess,
                    {{"$musicname", songs.getMusicBySchemeId(_nextChart->schemeId)->getName()},
                     {"$difficulty", difficultyName(_nextChart->difficulty)}});
}

void RSceneScoreMark::popUnlockSchemeWarning() {
    // The guide's hint takes the place of the plain warning. Each branch passes on one `nextStep`,
    // so the queue advances once either way.
    if (!_guide->showNextChartStep(nextStep())) {
        say(getUnlockWarning(), nextStep());
    }
}

void RSceneScoreMark::popPieces(const model::Award& award) {
    // Set before the line is spoken, so that the callback is ready when the reward opens. The
    // reward opens only after the line, and the queue waits until it is confirmed.
    _reward->setSureCallback([this] {
        _reward->setVisible(false);
        doNextCallback();
    });
    say(characterLine(MultiLanguage::ECharacterLine_Extra),
        whileAlive(this, [this, award] { _reward->showClearReward(award, false); }));
}

void RSceneScoreMark::showGuide() {
    // Calls itself after each hint until the guide has none left and no longer calls back. As this
    // never calls `doNextCallback`, it must remain the last step queued.
    _guide->showNextStep(whileAlive(this, [this] { showGuide(); }));
}

// Leaving

void RSceneScoreMark::turnScene() {
    // Ignores taps before the result has been submitted, and further taps once the film runs,
    // which would start it again.
    if (!_submitted || _film.hasStarted()) {
        return;
    }
    // Tested before the plain story case, since a play with a film is a story play too. This
    // branch does not change the scene; `update` does so when the film is over.
    if (hasFilm()) {
        getLayout()->removeChildByName("userinfo_back");
        getLayout()->removeChildByName(kUserBarName);
        _film.fadeInAndStart();
    } else if (_play.gameMode == EGameMode_Story) {
        leaveForStory();
    } else if (_play.gameMode == EGameMode_Free) {
        getGame()->turnToScene(EScene_FreeMode);
    } else if (_play.gameMode == EGameMode_Challenge) {
        getGame()->turnToScene(EScene_ChallengeMode);
    } else if (_play.gameMode == EGameMode_Activity) {
        getGame()->turnToScene(EScene_ActivityMode);
    }
}

void RSceneScoreMark::update(float seconds) {
    // `advance` returning true is what ends the film branch of `turnScene`.
    if (_film.advance(seconds)) {
        leaveForStory();
    }
}

void RSceneScoreMark::leaveForStory() {
    // Uses the user's current gate, not the one played: a place of 0 there means that the chapter
    // is complete, and the story mark comes before the next selection.
    const bool isChapterOver = model::placeInStoryChapter(getGame()->getUser().getCurrentStoryGate()) == 0;
    getGame()->turnToScene(isChapterOver ? EScene_StoryMark : EScene_StoryMode);
}
