/*
 * Lets the player browse events by type and start a run of the one in view. initActivities makes
 * one carousel per entry of kTabs and fills them from the activity cache, and _type says which of
 * them is visible. A page is tied to its event through its name alone, so selectedActivity reads
 * the current page's name and asks the cache for the record. Changing the tab, finishing a page
 * turn and receiving the list of passed events lead to showAwardAndStartButton, which redraws the
 * award, the start panel and the passed mark.
 */
#include "scenes/modes/activity/RSceneActivityMode.h"

#include <array>

#include "core/GameManager.h"
#include "core/RGame.h"
#include "core/util/StrTool.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/widgets/Button.h"
#include "net/client/RemoterServers.h"
#include "net/stores/ActivityCache.h"
#include "net/stores/GameCache.h"
#include "scenes/helpers/Carousel.h"
#include "scenes/helpers/CommonUIHelper.h"
#include "scenes/helpers/MenuMusic.h"
#include "scenes/helpers/Pictures.h"
#include "scenes/helpers/Taps.h"
#include "scenes/helpers/Texts.h"
#include "scenes/helpers/UIUtils.h"
#include "scenes/modes/props/RSelectProp.h"
#include "ui/boxes/Prompts.h"
#include "ui/guide/RUIComGuide.h"

namespace {

constexpr const char* kAwardPanel = "panel_activities/node_award/panel_award";
constexpr const char* kPassedMark = "image_passed";
// A drag past a sixth of the carousel's width turns the page: 160 for a width of 960.
constexpr float kTurningShareOfWidth = 1.0F / 6;
constexpr int kGuideActivities = 43;

struct Tab {
    EActivityType type;
    const char* button;
    const char* normalFrame;
    const char* pressedFrame;
};

// Drives both the carousels and the buttons. An event whose type has no row here gets no page.
constexpr std::array<Tab, 4> kTabs = {{
    {EActivityType_Daily, "button_activity_daily", "activity/activity_daily.png",
     "activity/activity_daily_pressed.png"},
    {EActivityType_Weekly, "button_activity_weekly", "activity/activity_weekly.png",
     "activity/activity_weekly_pressed.png"},
    {EActivityType_Match, "button_activity_match", "activity/activity_match.png",
     "activity/activity_match_pressed.png"},
    {EActivityType_Special, "button_activity_special", "activity/activity_specail.png",
     "activity/activity_special_pressed.png"},
}};

void fade(engine::Node* node, bool shown) {
    if (shown) {
        UIUtils::visibleNodeFadeIn(node);
    } else {
        UIUtils::invisibleNodeFadeOut(node);
    }
}

}  // namespace

engine::Ref<RSceneActivityMode> RSceneActivityMode::create(RGame* game) {
    return engine::makeInitialised<RSceneActivityMode>(game);
}

bool RSceneActivityMode::init(RGame* game) {
    initRunMode(game, "activity/activity.csb", [this] { beginGame(); });
    loadMenuMusic(EBGM_Activity);
    // The carousels must exist before initTypesButton, which ends by showing the daily tab and
    // looks its carousel up with at().
    initActivities();
    initTypesButton();
    adaptUI();
    return true;
}

void RSceneActivityMode::adaptUI() {
    UIUtils::adaptNode(widget("panel_activities"));
}

void RSceneActivityMode::scheduleFuncsBegin() {
    // The tab shown during init may have been drawn before the passed list was there; the answer
    // to this request redraws it.
    syncUserActivitiesInfo();
    playMenuMusic(EBGM_Activity);
}

void RSceneActivityMode::addSpriteFrameCache() {
    engine::SpriteFrameCache::getInstance().addAtlas("activity/activity_plist.plist");
    engine::SpriteFrameCache::getInstance().addAtlas("appreciate/appreciate_plist.plist");
    addSongNameAtlas();
    RSelectProp::addSpriteFrames();
}

void RSceneActivityMode::initActivities() {
    engine::Node* place = widget("pageview_activities")->getParent();
    // Taken out of the layout to serve as a pattern: each tab gets an empty copy of it, and its
    // inner panel is the template for the pages. The reference held here keeps that panel alive
    // until the pages are made.
    const auto original = engine::takeChild<engine::PageView>(place, "pageview_activities");
    original->setUsingCustomScrollThreshold(true);
    original->setCustomScrollThreshold(original->getContentSize().width * kTurningShareOfWidth);
    for (const Tab& tab : kTabs) {
        const auto view = cloneEmptyCarousel(*original, {.cycles = false});
        view->setVisible(false);
        place->addChild(view);
        _carousels[tab.type] = view.get();
    }

    const engine::Widget& pageTemplate = *engine::child(original.get(), "panel_musics_wrapper");
    // Events without charts are left out, as there would be nothing to play. The type check also
    // keeps the at() in addActivityPage from throwing for a type without a carousel.
    for (const auto& [id, activity] : *getGame()->getGameCache()->getActivityCache()->getAllActivities()) {
        if (_carousels.contains(activity.getType()) && !activity.getSchemes().empty()) {
            addActivityPage(pageTemplate, activity);
        }
    }

    for (const auto& [type, view] : _carousels) {
        addEndMarker(*view);
        view->doCustomLayout();
        view->setEventListener([this](engine::PageView*, engine::PageEvent event) {
            // While pages slide, the award and the start panel would still belong to the event
            // that is leaving, so they are hidden until the turn has finished.
            if (event == engine::PageEvent::Moving) {
                hideAwardAndStartButton();
            } else if (event == engine::PageEvent::TurnFinished) {
                showAwardAndStartButton();
            }
        });
    }
}

void RSceneActivityMode::addActivityPage(const engine::Widget& pageTemplate, const model::NormalActivity& activity) {
    const auto page = engine::cloneOf(pageTemplate);
    page->setName(std::to_string(activity.getId()));
    engine::child<engine::Text>(page.get(), "text_name")->setString(activity.getName());
    CommonUIHelper::initMusicsPanel(getGame(), engine::child(page.get(), "node_musics/panel_musics"),
                                    activity.getSchemes());
    _carousels.at(activity.getType())->addPage(page);
}

void RSceneActivityMode::initTypesButton() {
    for (const Tab& tab : kTabs) {
        onSilentTap(widget(tab.button), [this, type = tab.type] { changeType(type); });
    }
    // _type is still 0 here, so this call passes the check for a repeated tab and does the first
    // display; it plays the button sound too.
    changeType(EActivityType_Daily);
}

void RSceneActivityMode::changeType(EActivityType type) {
    SoundEffectHelper::playEffect(EnumSoundEffects_CommonButton);
    if (type == _type) {
        return;
    }
    for (const Tab& tab : kTabs) {
        widget<engine::Button>(tab.button)->loadTexture(tab.type == type ? tab.pressedFrame : tab.normalFrame);
    }
    showActivites(type);
}

void RSceneActivityMode::showActivites(EActivityType type) {
    if (_type != 0) {
        _carousels.at(_type)->setVisible(false);
    }
    _type = type;
    _carousels.at(_type)->setVisible(true);
    UIUtils::nodeFadeIn(_carousels.at(_type));
    showAwardAndStartButton();
}

const model::NormalActivity* RSceneActivityMode::selectedActivity() const {
    // The name was set by addActivityPage, for example "17" for event 17. A page that stands for
    // no event leads to null, which the callers check.
    const int id = StrTool::toInt(_carousels.at(_type)->getCurrentPage()->getName());
    return getGame()->getGameCache()->getActivityCache()->getActivityById(id);
}

bool RSceneActivityMode::isFinished(const model::NormalActivity& activity) const {
    return getGame()->getGameCache()->getActivityCache()->isUserActivityFinished(activity.getId());
}

void RSceneActivityMode::showAwardAndStartButton() {
    const model::NormalActivity* activity = selectedActivity();
    widget("panel_no_activities")->setVisible(activity == nullptr);
    if (activity == nullptr) {
        hideAwardAndStartButton();
        return;
    }
    const bool finished = isFinished(*activity);
    // A finished event shows its least award with the repeat caption, an unfinished one its
    // massive award with the first-pass caption.
    fade(fillAwardPanel(kAwardPanel, finished ? activity->getLeastAward() : activity->getMassiveAward(), !finished),
         true);
    fade(getStartPanel(), true);
    fade(widget(kPassedMark), finished);
}

void RSceneActivityMode::hideAwardAndStartButton() {
    for (engine::Widget* part : {getStartPanel(), widget(kPassedMark), widget(kAwardPanel)}) {
        fade(part, false);
    }
}

void RSceneActivityMode::beginGame() {
    const model::NormalActivity* activity = selectedActivity();
    if (activity == nullptr || activity->getSchemes().empty()) {
        return;
    }
    // The id and the first chart are copied, since the dialog may be answered later, when the
    // record need not be there or the page current.
    const auto begin = [this, id = activity->getId(), firstChart = activity->getSchemes().front()] {
        GameManager& play = *getGame()->getGameManager();
        // Cleared before the fields are set, so that nothing from an earlier run is left and the
        // new choices stay.
        play.clearGameManager();
        play.gameMode = EGameMode_Activity;
        play.activityId = id;
        play.schemeId = firstChart;
        showSelectProp();
    };
    if (isFinished(*activity)) {
        askPlayer(describe(MultiLanguage::EDescriptionType_ActivityFinished), whileAlive(this, begin));
    } else {
        begin();
    }
}

void RSceneActivityMode::syncUserActivitiesInfo() {
    if (!getGame()->getGameCache()->getActivityCache()->isUserActivityInit()) {
        getGame()->getRemoteServers()->getNormalActivtiesPassed(
            whileAlive(this, [this](int) { showAwardAndStartButton(); }));
    }
}

void RSceneActivityMode::guideLayout() {
    getGame()->getRUIComGuide()->showFirstTime(kGuideActivities, MultiLanguage::EDescriptionType_GuideHint_26);
}
