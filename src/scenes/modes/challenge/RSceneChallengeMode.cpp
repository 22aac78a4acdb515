/*
 * Runs the scene of one chapter: the player picks a gate, sees its songs and award, and starts it
 * or pays to unlock it. init takes the chapter from the GameManager; selectGate makes a gate the
 * current _gate, has the view highlight its item and lets displayCurGate fill the panels.
 * Comparisons with the player's progress use selectedIndex, which counts gates across chapters,
 * while the list uses numbers within the chapter. Without a usable chapter _gate stays null and
 * _view empty, so code that runs on its own, such as guideLayout, must check first.
 */
#include "scenes/modes/challenge/RSceneChallengeMode.h"

#include <algorithm>
#include <array>

#include "core/GameManager.h"
#include "core/RGame.h"
#include "engine/render/SpriteFrameCache.h"
#include "model/GateIndex.h"
#include "model/Pricing.h"
#include "net/client/RemoterServers.h"
#include "net/stores/ChallengeCache.h"
#include "net/stores/GameCache.h"
#include "scenes/flow/ForeverUICom.h"
#include "scenes/helpers/MenuMusic.h"
#include "scenes/helpers/Pictures.h"
#include "scenes/helpers/Taps.h"
#include "scenes/helpers/Texts.h"
#include "scenes/helpers/UIUtils.h"
#include "scenes/modes/challenge/GateRules.h"
#include "scenes/modes/props/RSelectProp.h"
#include "ui/boxes/Prompts.h"
#include "ui/guide/RUIComGuide.h"

namespace {

constexpr const char* kAwardPanel = "panel_gate_info/panel_award/panel_award";
constexpr int kGuideReplay = 5;
constexpr int kGuideLevelTooLow = 36;

/// By the number of gates passed.
constexpr std::array<RUIComGuide::Text, model::kLastTeachingGate> kLessonHints = {
    MultiLanguage::EDescriptionType_GuideHint_3,  MultiLanguage::EDescriptionType_GuideHint_6,
    MultiLanguage::EDescriptionType_GuideHint_7,  MultiLanguage::EDescriptionType_GuideHint_8,
    MultiLanguage::EDescriptionType_GuideHint_9,  MultiLanguage::EDescriptionType_GuideHint_10,
    MultiLanguage::EDescriptionType_GuideHint_11,
};

void offer(RGame& game, const std::string& text, std::function<void()> accepted) {
    game.getForeverUICom()->getChoiceMB()->show(text, ifYes(std::move(accepted)));
}

}  // namespace

engine::Ref<RSceneChallengeMode> RSceneChallengeMode::create(RGame* game) {
    return engine::makeInitialised<RSceneChallengeMode>(game);
}

bool RSceneChallengeMode::init(RGame* game) {
    initRunMode(game, "challenge_mode/challenge_mode.csb", [this] { startGate(); });
    for (const char* path : {kAwardPanel, "button_unlock", "panel_locked"}) {
        UIUtils::adaptNode(widget(path));
    }
    onTap(widget("button_unlock"), [this] { unlockGate(); });

    const std::vector<int>& place = game->getGameManager()->challengeGate;
    const model::Challenge* chapter =
        place.empty() ? nullptr : store::find(*game->getGameCache()->getChallengeCache()->getChallenges(), place[0]);
    // init still succeeds here: the scene opens with its content hidden.
    if (chapter == nullptr || chapter->getGates().empty()) {
        widget("background/content")->setVisible(false);
        return true;
    }
    // A copy of its own: _gate points into this chapter's gates and the view keeps a reference to
    // it, so it must not be replaced afterwards.
    _chapter = *chapter;
    loadMenuMusic(chapterMusic(_chapter.getId()));
    _view.emplace(*game, widget("background/content"), _chapter);
    _view->initChallengeGateList([this](int number) { selectGate(number, true); });
    const int entry = entryGateNumber(_chapter.getId(), game->getUser());
    // The player's next gate is chosen when it lies in this chapter, otherwise gate 1; if the
    // chapter does not list that number, its first gate is taken.
    selectGate(findGate(entry) != nullptr ? entry : _chapter.getGates().front().getGateNumber(), false);
    return true;
}

void RSceneChallengeMode::scheduleFuncsBegin() {
    playMenuMusic(chapterMusic(_chapter.getId()));
}

void RSceneChallengeMode::addSpriteFrameCache() {
    engine::SpriteFrameCache::getInstance().addAtlas("challenge_mode/challenge_plist.plist");
    RSelectProp::addSpriteFrames();
    addSongNameAtlas();
}

const model::ChallengGate* RSceneChallengeMode::findGate(int number) const {
    const auto gate = std::ranges::find(_chapter.getGates(), number, &model::ChallengGate::getGateNumber);
    return gate != _chapter.getGates().end() ? &*gate : nullptr;
}

int RSceneChallengeMode::selectedIndex() const {
    return model::gateIndex(_chapter.getId(), _gate->getGateNumber());
}

void RSceneChallengeMode::selectGate(int number, bool byTap) {
    if (byTap) {
        SoundEffectHelper::playEffect(EnumSoundEffects_CommonButton);
    }
    const model::ChallengGate* gate = findGate(number);
    // Both pointers lead into _chapter, so they can be compared. Choosing the same gate again
    // redraws nothing; after a change of progress displayCurGate has to be called directly.
    if (gate == nullptr || gate == _gate) {
        return;
    }
    _gate = gate;
    _view->selectItem(number, byTap);
    displayCurGate();
}

void RSceneChallengeMode::displayCurGate() {
    const model::User& user = getGame()->getUser();
    _view->showGateInfo(*_gate);
    displayAward();
    // Offered for the next gate alone, and only when the player has its level; the teaching
    // chapter has no such offer.
    widget("button_unlock")
        ->setVisible(_chapter.getId() != model::kTeachingChapter &&
                     gateStateOf(_chapter.getId(), *_gate, user) == GateState::Open);

    const bool canPlay = canPlayGate(_chapter.getId(), *_gate, user);
    getStartPanel()->setVisible(canPlay);
    widget("panel_locked")->setVisible(!canPlay);
    // Picks the reason shown on the locked panel. With gate 12 next, gate 14 asks for the earlier
    // gates first, while gate 12 itself can be locked just by its level.
    const bool isReached = selectedIndex() <= nextGateIndex(user);
    widget("panel_locked/text_gate_first")->setVisible(!isReached);
    widget("panel_locked/text_level_first")->setVisible(isReached);
    // While the scene is being built, a dialog would go to the scene before it and be lost with it, although counted
    // as seen. It waits for the player's next choice of a gate.
    if (!getGame()->isTurningScene()) {
        guideLevelRequirement();
    }
}

void RSceneChallengeMode::displayAward() {
    // With gate 12 next, gate 11 shows the normal award, gates 12 and 13 the massive one.
    const bool isFirstPass = selectedIndex() >= nextGateIndex(getGame()->getUser());
    fillAwardPanel(kAwardPanel, isFirstPass ? _gate->getMassiveAward() : _gate->getNormalAward(), isFirstPass);
}

void RSceneChallengeMode::startGate() {
    if (_gate->getSchemes().empty()) {
        return;
    }
    RGame* game = getGame();
    GameManager& play = *game->getGameManager();
    // A run adds its songs to the score that it finds, and plays with the props that it finds.
    play.clearGameManager();
    play.challengeGate = {_chapter.getId(), _gate->getGateNumber()};
    play.isTeaching = _chapter.getId() == model::kTeachingChapter;
    play.gameMode = EGameMode_Challenge;
    play.schemeId = _gate->getSchemes().front();
    // Lessons skip the choice of props: the server is told of the start, and the loading scene
    // opens once it answers.
    if (selectedIndex() > model::kLastTeachingGate) {
        showSelectProp();
    } else {
        game->getRemoteServers()->beginGame_ChallengeMode(
            selectedIndex(), {}, whileAlive(this, [game](int) { game->turnToScene(EScene_Loading); }));
    }
}

void RSceneChallengeMode::unlockGate() {
    RGame& game = *getGame();
    // Read once, so the price named in the question is the one sent to the server. At a price of
    // 30, a player with 29 is offered the recharge window, and one with 30 can go on.
    const int price = model::gateUnlockPrice(game.getUser());
    if (game.getUser().getBrokenChart() < price) {
        offer(game, describe(MultiLanguage::EDescriptionType_BrokenChartNotEnough),
              [&game] { game.showRechargeWindow(RechargeWindowType_BrokenChart); });
        return;
    }
    offer(game, describe(MultiLanguage::EDescriptionType_UnlockChallengeGate, {{"$?", price}}),
          whileAlive(this, [this, &game, price] {
              game.getRemoteServers()->unlockChallengeGate(nextGateIndex(game.getUser()), price,
                                                           whileAlive(this, [this](int) { showGateUnlocked(); }));
          }));
}

void RSceneChallengeMode::showGateUnlocked() {
    getGame()->updateUserInfoDisplay();
    _view->showGateStates();
    // Moves on to the gate after the selected one if it can be played now. Otherwise, as at the
    // chapter's last gate, the same gate stays selected and is redrawn, because selectGate would
    // return early for it.
    const model::ChallengGate* next = findGate(_gate->getGateNumber() + 1);
    if (next != nullptr && canPlayGate(_chapter.getId(), *next, getGame()->getUser())) {
        selectGate(next->getGateNumber(), false);
    } else {
        displayCurGate();
    }
}

void RSceneChallengeMode::guideLayout() {
    RUIComGuide& guide = *getGame()->getRUIComGuide();
    const int passed = getGame()->getUser().getCurrentChallengeGate();
    if (!guide.isOpen() || _gate == nullptr) {
        return;
    }
    // Beyond the lessons the entry has nothing to say.
    if (passed < 0 || passed >= model::kLastTeachingGate) {
        return;
    }
    // After the first lesson the replay hint is tried first, with gate 1 selected, and its
    // callback leads on to the second lesson. If showFirstTime returns false, the second lesson
    // follows at once. Other counts pick their hint directly: 0 passed gives the first entry, 3
    // passed the fourth.
    if (passed != 1) {
        guide.showHint(kLessonHints.at(passed), whileAlive(this, [this] { markStartPanel(); }),
                       RUIComGuide::POSITION_RIGHT);
    } else if (guide.showFirstTime(kGuideReplay, MultiLanguage::EDescriptionType_GuideHint_5,
                                   whileAlive(this, [this] { guideToSecondLesson(); }), RUIComGuide::POSITION_RIGHT)) {
        selectGate(1, true);
    } else {
        guideToSecondLesson();
    }
}

void RSceneChallengeMode::guideToSecondLesson() {
    // Gate 2 is selected before the start panel is marked, and both happen only if showHint
    // returns true.
    if (getGame()->getRUIComGuide()->showHint(kLessonHints[1], {}, RUIComGuide::POSITION_RIGHT)) {
        selectGate(2, true);
        markStartPanel();
    }
}

void RSceneChallengeMode::guideLevelRequirement() {
    const model::User& user = getGame()->getUser();
    // Equality picks the one gate where nothing but the level is missing; a later gate needs the
    // earlier ones first.
    if (selectedIndex() == nextGateIndex(user) && user.getLevel() < _gate->getRequiredLevel()) {
        getGame()->getRUIComGuide()->showFirstTime(kGuideLevelTooLow, MultiLanguage::EDescriptionType_GuideHint_29);
    }
}

void RSceneChallengeMode::markStartPanel() {
    UIUtils::adaptNode(RUIComGuide::bindGuideCircle(engine::child(getStartPanel(), "start_panel_back")));
}
