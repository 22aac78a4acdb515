/*
 * Shows the chapters as pages of a carousel and opens the one that the player taps.
 * initChapterList builds the pages and moves to the one that holds the player's next gate; after
 * that, each finished turn makes showCurrentChapter describe the current page. The page's tag is
 * the link back to its chapter, and its lock picture decides whether a tap is accepted. The choice
 * is passed on through the GameManager's challengeGate, which has to be set before the turn to the
 * challenge scene.
 */
#include "scenes/modes/challenge/RSceneChallengeChapter.h"

#include <algorithm>

#include "base/Log.h"
#include "core/GameManager.h"
#include "core/RGame.h"
#include "engine/actions/Actions.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/Text.h"
#include "model/GateIndex.h"
#include "net/stores/ChallengeCache.h"
#include "net/stores/Footprint.h"
#include "net/stores/GameCache.h"
#include "scenes/helpers/Carousel.h"
#include "scenes/helpers/MenuMusic.h"
#include "scenes/helpers/Pictures.h"
#include "scenes/helpers/Taps.h"
#include "scenes/helpers/Texts.h"
#include "scenes/helpers/UIUtils.h"
#include "scenes/modes/challenge/GateRules.h"
#include "ui/guide/RUIComGuide.h"

using engine::child;
using engine::ImageView;

namespace {

constexpr CarouselLook kLook{.centerScale = 0.8F, .sideScale = 0.75F, .sideOpacity = 229.5F, .cycles = false};
constexpr float kBounceSeconds = 0.1F;
constexpr float kBounceScale = 1.05F;
constexpr int kIndexOutline = 2;
constexpr int kGuideChapters = 2;

}  // namespace

engine::Ref<RSceneChallengeChapter> RSceneChallengeChapter::create(RGame* game) {
    return engine::makeInitialised<RSceneChallengeChapter>(game);
}

bool RSceneChallengeChapter::init(RGame* game) {
    initMenu(game, "challenge_select_chapter/challenge_select_chapter.csb");
    engine::Widget* content = widget("background/content");
    for (const char* name : {"button_back", "pageview_chapter", "image_title", "text_description", "text_index"}) {
        UIUtils::adaptNode(content, name);
    }
    onTap(content, "button_back", [this] { turnToSceneBack(); });
    _carousel = child<engine::PageView>(content, "panel_challenges/pageview_chapter");
    initChapterList();
    loadMenuMusic(EBGM_Background);
    addCommonFlash();
    return true;
}

void RSceneChallengeChapter::scheduleFuncsBegin() {
    playMenuMusic(EBGM_Background);
}

void RSceneChallengeChapter::addSpriteFrameCache() {
    engine::SpriteFrameCache::getInstance().addAtlas("challenge_select_chapter/challenge_select_chapter.plist");
}

void RSceneChallengeChapter::initChapterList() {
    setUpCarousel(*_carousel, kLook);
    _carousel->setSideSizeChange(engine::PageView::SideSizeChange::ScaleSpacing);
    // Taken out so that the pattern itself is not one of the pages.
    const auto pageTemplate = engine::takeChild(_carousel, "page_exp");
    GameCache& stores = *getGame()->getGameCache();
    for (const auto& [id, chapter] : *stores.getChallengeCache()->getChallenges()) {
        if (chapter.hasId()) {
            addChapterPage(*pageTemplate, chapter);
        }
    }
    addEndMarker(*_carousel);
    _carousel->doCustomLayout();

    const std::vector<engine::Widget*> pages = _carousel->getPages();
    // Pages are matched by tag because a chapter without an id gets no page, so the index cannot
    // be worked out from the chapter's number.
    const auto next =
        std::ranges::find(pages, model::chapterOfGate(nextGateIndex(getGame()->getUser())), &engine::Widget::getTag);
    // When no page has the next gate's chapter, the chapter kept in the footprint is used; it
    // counts from 1 and pages from 0, so chapter 3 gives page 2.
    _carousel->scrollToPage(next != pages.end() ? static_cast<int>(next - pages.begin())
                                                : stores.getFootprint()->challengeChapter - 1);
    // Attached after the jump above, so the first page is described by the direct call at the end.
    _carousel->setEventListener([this](engine::PageView*, engine::PageEvent event) {
        if (event == engine::PageEvent::TurnFinished) {
            showCurrentChapter();
        }
    });
    showCurrentChapter();
}

void RSceneChallengeChapter::addChapterPage(const engine::Widget& pageTemplate, const model::Challenge& chapter) {
    const auto clone = engine::cloneOf(pageTemplate);
    engine::Widget* page = clone.get();
    page->setTag(chapter.getId());
    onTap(page, EnumSoundEffects_Challenge, [this, page] { turnToSceneChallenge(page); });
    _carousel->addPage(clone);

    auto* picture = child<ImageView>(page, "page_picture");
    auto* name = child<ImageView>(page, "image_chaptername");
    auto* lock = child<ImageView>(page, "image_lock");
    picture->loadTexture(documentPath("ChallengeChapterImages/" + chapter.getTag() + ".png"));
    // Must follow loadTexture, since the size is that of the new picture. The insets span the
    // whole of it, which leaves no fixed border when the picture is stretched.
    picture->setCapInsets({{}, picture->getPictureSize()});
    name->loadTexture(documentPath("ChallengeChapterImages/" + chapter.getTag() + "_name.png"));

    // Judged once, while the page is built. turnToSceneChallenge goes by the lock's visibility and
    // does not ask isChapterOpen again, so the lock must stay in step with the rule.
    const bool isOpen = isChapterOpen(chapter, getGame()->getUser());
    lock->setVisible(!isOpen);
    child(page, "image_enter")->setVisible(isOpen);
    if (!isOpen) {
        child<engine::Text>(lock, "text_required_level")->setString(std::to_string(chapter.getRequiRedLevel()));
        for (ImageView* part : {picture, name, lock}) {
            part->setColor(engine::kGray);
        }
    }
}

void RSceneChallengeChapter::showCurrentChapter() {
    const int id = _carousel->getCurrentPage()->getTag();
    // The end marker's page has no chapter, so the search gives null there and both texts are
    // hidden.
    const model::Challenge* chapter = store::find(*getGame()->getGameCache()->getChallengeCache()->getChallenges(), id);
    auto* description = widget<engine::Text>("panel_challenges/text_description");
    auto* index = widget<engine::Text>("panel_challenges/text_index");
    description->setVisible(chapter != nullptr);
    index->setVisible(chapter != nullptr);
    if (chapter == nullptr) {
        return;
    }
    description->setString(chapter->getDescription());
    // The end marker counts as a page but not as a chapter: with 21 pages, chapter 3 reads "3/20".
    setOutlinedText(index, std::to_string(id) + "/" + std::to_string(_carousel->getPageCount() - 1), engine::kBlack,
                    kIndexOutline);

    const engine::Vec2 back = widget("image_indexback")->getPosition();
    base::log("%f, %f, %f, %f", index->getPosition().x, index->getPosition().y, back.x, back.y);
    base::log("indexTag = %d, text = %s, title = %s", id, index->getString().c_str(), description->getString().c_str());
}

void RSceneChallengeChapter::turnToSceneChallenge(engine::Widget* page) {
    // A tap on a page at the side is ignored, and so is one on a locked chapter.
    if (page != _carousel->getCurrentPage() || child(page, "image_lock")->isVisible()) {
        return;
    }
    // The second step multiplies by 1 / 1.05, which cancels the first and leaves the picture at
    // its old size.
    child(page, "page_picture")
        ->run(engine::sequence(engine::scaleBy(kBounceSeconds, kBounceScale),
                               engine::scaleBy(kBounceSeconds, 1 / kBounceScale)));
    GameManager& play = *getGame()->getGameManager();
    // Gate 0 means that no gate is chosen yet: the next scene reads the chapter from here and
    // finds the gate itself, and its startGate writes the real number.
    play.challengeGate = {page->getTag(), 0};
    if (page->getTag() == model::kTeachingChapter) {
        play.isTeaching = true;
    }
    getGame()->turnToScene(EScene_ChallengeMode);
}

void RSceneChallengeChapter::turnToSceneBack() {
    getGame()->turnToScene(EScene_Main);
}

void RSceneChallengeChapter::guideLayout() {
    const auto markChapter = [this] {
        // The page is looked up when the hint calls back, so the circle goes to the page that is
        // current then.
        RUIComGuide::bindGuideCircle(engine::findChild(_carousel->getCurrentPage(), "image_chaptername"));
    };
    getGame()->getRUIComGuide()->showFirstTime(kGuideChapters, MultiLanguage::EDescriptionType_GuideHint_2,
                                               whileAlive(this, markChapter), RUIComGuide::POSITION_RIGHT);
}
