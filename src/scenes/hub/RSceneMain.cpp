/*
 * Sets up the hub's carousel, figure, buttons and user bar, then leads the player through the
 * start-up steps. afterSceneTransOver fills _startQueue with panels and ends it with the guide;
 * each panel's close callback runs popNextBox, which starts the next step. While steps are
 * waiting, the figure stays away after a page turn. update starts the music once and later looks
 * for unread mail that makes a guide step due. The guide steers the same carousel that the player
 * turns by hand.
 */
#include "scenes/hub/RSceneMain.h"

#include "base/Log.h"
#include "core/MsgManager.h"
#include "core/RGame.h"
#include "engine/actions/Actions.h"
#include "engine/layout/Timeline.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/widgets/Text.h"
#include "model/StoryCycle.h"
#include "net/client/RemoterServers.h"
#include "net/client/ServerEndpoints.h"
#include "net/stores/Footprint.h"
#include "net/stores/GameCache.h"
#include "net/stores/MailCache.h"
#include "scenes/helpers/Carousel.h"
#include "scenes/helpers/MenuMusic.h"
#include "scenes/helpers/Taps.h"
#include "scenes/helpers/UIUtils.h"
#include "scenes/hub/UserInfoDisplay.h"
#include "ui/guide/RUIComGuide.h"
#include "ui/hub/RLayerAnnounce.h"
#include "ui/hub/RLayerChest.h"
#include "ui/hub/RLayerFirstWeekLoginAward.h"
#include "ui/hub/RLayerLoginAward.h"
#include "ui/hub/RLayerMonthCard.h"
#include "ui/ranking/RankingWindow.h"
#include "ui/rules/PieceHelper.h"

namespace {

constexpr const char* kLayout = "main/main.csb";
constexpr int kLastLayoutFrame = 240;

constexpr const char* kFreePage = "panel_ziyou";
constexpr const char* kStoryPage = "panel_juqing";
constexpr const char* kHomePage = "panel_gerenxiaowu";
constexpr const char* kActivityPage = "panel_huodong";
constexpr const char* kChallengePage = "panel_tiaozhan";
constexpr const char* kAppreciatePage = "panel_jianshang";

constexpr CarouselLook kCarouselLook{.sideScale = 0.8F, .sideOpacity = 178.5F};
constexpr float kPressScale = 1.05F;
constexpr float kPressSeconds = 0.1F;
constexpr int kButtonBarOrder = 999;

constexpr int kGuideWelcome = 1;
constexpr int kGuideFreeMode = 14;
constexpr int kGuideMail = 48;

// Maps a scene to the page that leads to it. Both story scenes share one page, and a scene without
// a case of its own, such as EScene_ChallengeChapter, falls to the challenge page.
const char* pageOfScene(int scene) {
    switch (scene) {
        case SceneIds::EScene_FreeMode:
            return kFreePage;
        case SceneIds::EScene_StoryMode:
        case SceneIds::EScene_BeforeStory:
            return kStoryPage;
        case SceneIds::EScene_UserHome:
            return kHomePage;
        case SceneIds::EScene_ActivityMode:
            return kActivityPage;
        case SceneIds::EScene_Appreciate:
            return kAppreciatePage;
        default:
            return kChallengePage;
    }
}

// Takes the member by reference so that the first call can fill it; later calls find it set and
// reopen the same panel. It is a template because the panels are of different classes.
template <class Panel>
void openKeptPanel(engine::Ref<Panel>& panel, engine::Node* scene) {
    if (panel) {
        panel->reopen();
    } else {
        panel = Panel::create();
        panel->openOver(scene);
    }
}

}  // namespace

engine::Ref<RSceneMain> RSceneMain::create(RGame* game) {
    return engine::makeInitialised<RSceneMain>(game);
}

bool RSceneMain::init(RGame* game) {
    initMenu(game, kLayout);
    widget<engine::Text>("background/version")->setString(clientVersion().value_or(""));
    // Must come before the guide or the music step can run, since _modePages is null until then.
    initModePages();
    _userBar = UserInfoDisplay::create(getSceneModel());
    addChild(_userBar);
    addXianLiang();
    initButtons();
    loadMenuMusic(EBGM_Main);
    // Playing is left to the first update, which clears this flag.
    _musicPending = true;
    addCommonFlash();

    const auto motion = engine::loadTimeline(kLayout);
    getLayout()->run(motion);
    motion->gotoFrameAndPlay(0, kLastLayoutFrame, true);
    base::log("End RSceneMain::OnBeginTrans()!");
    return true;
}

void RSceneMain::initModePages() {
    _modePages = widget<engine::PageView>("pageview_select_mode");
    const int storyGate = getGame()->getUser().getCurrentStoryGate();
    bindModePage(kFreePage, EScene_FreeMode);
    // At place 0 of a chapter the story page leads to EScene_BeforeStory, at other places straight
    // to EScene_StoryMode. The choice is made once, when the scene is built.
    bindModePage(kStoryPage, model::placeInStoryChapter(storyGate) == 0 ? EScene_BeforeStory : EScene_StoryMode);
    bindModePage(kHomePage, EScene_UserHome);
    bindModePage(kActivityPage, EScene_ActivityMode);
    bindModePage(kChallengePage, EScene_ChallengeChapter);

    // Pages are removed only after the binding above, because bindModePage looks each page up in
    // the carousel by name.
    _modePages->removePage(widget(kAppreciatePage));
    // With a story gate of 1 or less there is no free mode page, which is why guidePosition looks
    // for the page before it marks the free mode step.
    if (storyGate <= 1) {
        _modePages->removePage(widget(kFreePage));
    }
    setUpCarousel(*_modePages, kCarouselLook);
    UIUtils::adaptNode(_modePages);
    scrollToLastChoice();
    // Attached after scrollToLastChoice, so that an event from that scroll can't reach onPageEvent
    // while _guideCharacter is still empty; addXianLiang fills it later in init.
    _modePages->setEventListener([this](engine::PageView*, engine::PageEvent event) { onPageEvent(event); });
}

void RSceneMain::bindModePage(const char* name, EScene target) {
    engine::Widget* page = engine::child(_modePages, name);
    // The tap is on the page's picture, but the page itself is passed on, as turnToScene compares
    // it with the carousel's current page.
    onSilentTap(page, "image", [this, page, target] { turnToScene(page, target); });
}

void RSceneMain::turnToScene(engine::Widget* page, EScene target) {
    if (page != _modePages->getCurrentPage()) {
        return;
    }
    SoundEffectHelper::playEffect(EnumSoundEffects_MainBoard);
    engine::Widget* picture = engine::child(page, "image");
    // Scaling by 1.05 and then by 1 / 1.05 brings the picture back to the size it had, 0.2 seconds
    // in all. The scene change below is requested without waiting for this.
    picture->run(
        engine::sequence(engine::scaleBy(kPressSeconds, kPressScale), engine::scaleBy(kPressSeconds, 1 / kPressScale)));
    getGame()->turnToScene(target);
}

void RSceneMain::onPageEvent(engine::PageEvent event) {
    if (event == engine::PageEvent::TouchBegan) {
        _guideCharacter->fadeOut();
    } else if (event == engine::PageEvent::Moving) {
        // The carousel's own look is all the pages need while they move.
        _modePages->setAlphaAndSizeCallback([](engine::Widget*, float) {});
    } else if (event == engine::PageEvent::TurnFinished) {
        SoundEffectHelper::playEffect(EnumSoundEffects_SlideScreen);
        // The figure waits until the last start-up step has been taken from the queue, so it does
        // not appear between the panels.
        if (_startQueue.empty()) {
            _guideCharacter->appear();
        }
    }
}

void RSceneMain::scrollToLastChoice() {
    scrollToPageNamed(*_modePages, pageOfScene(getGame()->getGameCache()->getFootprint()->lastModeScene));
}

void RSceneMain::addXianLiang() {
    auto* figure = widget<engine::ImageView>("background/xianling");
    // The figure comes from the layout, so this can only run after initMenu has loaded it.
    // GuideCharacter keeps references to both arguments.
    _guideCharacter.emplace(*getGame(), *figure);
    onSilentTap(figure, [this] { _guideCharacter->changeXianLingWords(); });
    UIUtils::adaptNode(figure);
}

void RSceneMain::initButtons() {
    engine::Widget* bar = widget("background/buttom_image");
    bar->setLocalZOrder(kButtonBarOrder);
    onTap(bar, "button_mouth_card", EnumSoundEffects_MonthCard, [this] { openKeptPanel(_monthCardPanel, this); });
    onTap(bar, "button_baoxiang", EnumSoundEffects_TreasureEntry, [this] { openKeptPanel(_chestPanel, this); });
    // Silent because showLoginAward plays its own sound, which it also needs when the start-up
    // queue opens the panel.
    onSilentTap(bar, "button_login_award", [this] { showLoginAward(); });
    onTap(bar, "button_ranking", EnumSoundEffects_Ranking, [this] { showRanking(); });
    for (const char* name : {"button_ranking", "button_mouth_card", "button_login_award", "button_baoxiang"}) {
        UIUtils::adaptNode(bar, name);
    }

    MsgManager* notices = getGame()->getMsgManager();
    notices->subscribeWithParent(MsgManager::EMSG_MonthCardAward, EScene_Main, widget("button_mouth_card"));
    notices->subscribeWithParent(MsgManager::EMSG_LoginAward, EScene_Main, widget("button_login_award"));
    notices->subscribeWithParent(MsgManager::EMSG_ChestFree, EScene_Main, widget("button_baoxiang"));
}

void RSceneMain::onEnterFinished() {
    // Entering counts as a finished turn: it plays the slide sound and brings in the figure if no
    // start-up step is waiting.
    onPageEvent(engine::PageEvent::TurnFinished);
}

void RSceneMain::scheduleFuncsBegin() {
    // Without this, update would not be called, so neither the music nor the check for mail would
    // start.
    scheduleUpdate();
    PieceHelper::checkPieceNotice();
    getGame()->getRemoteServers()->getLotteryFreeCountdown({});
}

void RSceneMain::addSpriteFrameCache() {
    engine::SpriteFrameCache::getInstance().addAtlas("main/main_plist.plist");
}

void RSceneMain::afterSceneTransOver() {
    RGame* game = getGame();
    // The panels are queued once per status: after the flag is set, a later entry queues only the
    // guide. On the first login of a day in the first week the queue holds four steps: first week
    // award, login award, announcements, guide.
    if (!game->isAwardStatusSet(EMainScene_AwardStatus_MainPopups)) {
        if (game->getUser().getIsTodayFirstLogin()) {
            if (game->getUser().getIsFirstWeekLogin()) {
                _startQueue.emplace_back([this] { showFirstWeekAward(); });
            }
            _startQueue.emplace_back([this] { showLoginAward(); });
        }
        _startQueue.emplace_back([this] { showAnnounces(); });
        game->setAwardStatus(EMainScene_AwardStatus_MainPopups);
    }
    // Runs before the guide step is queued and started, so showGuide finds the due steps already
    // marked.
    guidePosition(GuideCheck::OnEntry);
    _startQueue.emplace_back([this] { showGuide(); });
    // Starts the first step only; the others follow as the panels close. On an entry without
    // panels this is the guide itself.
    popNextBox();
    _startDone = true;
}

void RSceneMain::update(float /*seconds*/) {
    // std::exchange reads the flag and clears it in one go, so the music is started on one update
    // only.
    if (std::exchange(_musicPending, false)) {
        playMenuMusic(EBGM_Main);
    }
    // From the first start-up panel on, so a mail that arrives while the panels are open is not kept waiting.
    if (_startDone) {
        guidePosition(GuideCheck::ForMail);
    }
}

void RSceneMain::popNextBox() {
    if (!_startQueue.empty()) {
        // The step runs while it is still in the queue, since pop_front destroys the function. A
        // step must therefore return before popNextBox is called again, or the same step would run
        // twice.
        _startQueue.front()();
        _startQueue.pop_front();
    }
}

void RSceneMain::showLoginAward() {
    SoundEffectHelper::playEffect(EnumSoundEffects_LoginAward);
    if (_signInPanel) {
        _signInPanel->show();
        return;
    }
    _signInPanel = RLayerLoginAward::create();
    // The callback stays with the kept panel, so it also runs when the player opened the panel by
    // its button. With an empty queue popNextBox then does nothing.
    _signInPanel->setCloseCallback([this] { popNextBox(); });
    _signInPanel->openOver(this);
}

void RSceneMain::showFirstWeekAward() {
    const auto panel = RLayerFirstWeekLoginAward::create();
    panel->setCloseCallback([this] { popNextBox(); });
    // Unlike the login award panel this one is not kept in a member; as a child of the scene it
    // outlives the local reference.
    addChild(panel);
}

void RSceneMain::showAnnounces() {
    const auto panel = RLayerAnnounce::create();
    panel->setCloseCallback([this] { popNextBox(); });
    addChild(panel);
}

void RSceneMain::showRanking() {
    // The window brings its own bar, whose back button leads to a fresh hub.
    _userBar->removeFromParent();
    // The member keeps the window object alive, while only its root node is added to the scene.
    _rankingWindow = RankingWindow::create(getGame());
    getBackground()->addChild(_rankingWindow->getRoot(), kOrderUnderUserBar);
    _rankingWindow->showRanking(RankingType_Power);
}

void RSceneMain::guidePosition(GuideCheck check) {
    RUIComGuide* guide = getGame()->getRUIComGuide();
    // On entry the due steps are only marked, because the guide step in the queue will show them.
    // The mail check has no such step behind it and calls showGuide itself.
    if (check == GuideCheck::OnEntry) {
        if (guide->isDue(kGuideWelcome)) {
            guide->meetGuideRequirements(kGuideWelcome);
        }
        if (guide->isDue(kGuideFreeMode) && _modePages->getChildByName(kFreePage)) {
            guide->meetGuideRequirements(kGuideFreeMode);
        }
    } else if (guide->isDue(kGuideMail) && !getGame()->getGameCache()->getMailCache()->getMailsUnread().empty()) {
        guide->meetGuideRequirements(kGuideMail);
        showGuide();
    }
}

void RSceneMain::showGuide() {
    RUIComGuide* guide = getGame()->getRUIComGuide();
    if (!guide->isOpen()) {
        return;
    }
    // The guide runs these callbacks after this method has returned, so those that use the scene
    // are bound to its lifetime.
    const auto goOn = whileAlive(this, [this] { showGuide(); });
    const auto circleCurrentPage = [this] {
        // The page is looked up when this runs, not when it is created, so the circle goes to the
        // page that is current at that moment.
        RUIComGuide::bindGuideCircle(engine::findChild(_modePages->getCurrentPage(), "image"));
    };

    // The order of the branches is the priority: welcome, free mode, mail. Each callback chain
    // leads back into showGuide, which takes the next marked step, and with none left the last
    // branch resets the marks.
    if (guide->isMeetGuideRequirements(kGuideWelcome)) {
        const auto pointAtPage = whileAlive(this, [this, circleCurrentPage] {
            circleCurrentPage();
            showGuide();
        });
        if (guide->showStep(kGuideWelcome, MultiLanguage::EDescriptionType_GuideHint_1, pointAtPage)) {
            scrollToPageNamed(*_modePages, kChallengePage);
        }
    } else if (guide->isMeetGuideRequirements(kGuideFreeMode)) {
        // Needs no whileAlive of its own: it captures the guide and goOn, and goOn is already
        // wrapped.
        const auto sayMore = [guide, goOn] { guide->showHint(MultiLanguage::EDescriptionType_GuideHint_40, goOn); };
        if (guide->showStep(kGuideFreeMode, MultiLanguage::EDescriptionType_GuideHint_14, sayMore)) {
            guide->resetMeetGuideRequirements(kGuideMail);
            // Recording free mode as the last choice makes scrollToLastChoice turn to its page
            // through pageOfScene. The record stays in the footprint afterwards.
            getGame()->getGameCache()->getFootprint()->lastModeScene = EScene_FreeMode;
            scrollToLastChoice();
            circleCurrentPage();
        }
    } else if (guide->isMeetGuideRequirements(kGuideMail)) {
        guide->showStep(kGuideMail, MultiLanguage::EDescriptionType_GuideHint_38, goOn);
    } else {
        guide->resetAllPosMeetGuideRequirements();
    }
}
