/*
 * Shows an award as a row of pages, one for each kind of thing in it. The layout's sample page is
 * taken out at the start and cloned for each kind that the award holds. Each showing rebuilds the
 * row, centres it, puts the box on screen and then sets a looping glow behind each page.
 */
#include "ui/boxes/RLayerPopAwardMB.h"

#include "animation/VectorAnimation.h"
#include "base/Log.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/Lookup.h"
#include "engine/widgets/PageView.h"
#include "engine/widgets/Text.h"
#include "model/RewardRecords.h"
#include "scenes/helpers/Carousel.h"
#include "scenes/helpers/Pictures.h"
#include "scenes/helpers/UIUtils.h"

namespace {

constexpr const char* kPropFrame = "commom/panel_award/award_item_prop.png";
constexpr const char* kHeadImageFrame = "commom/panel_award/award_item_headimage.png";
constexpr int kGlowZOrder = -10000;

// The layout's placeholder is hidden and only lends its scale and position to the animation. The
// very low order puts the glow behind the rest of the page.
void addGlow(engine::Widget* page) {
    auto* placeholder = engine::child(page, "back_flashback");
    placeholder->setVisible(false);
    const auto glow = animation::VectorAnimation::create(documentPath("evaluations/back.gaf"));
    glow->setScale(placeholder->getScaleX(), placeholder->getScaleY());
    glow->centerOn(placeholder->getPosition());
    glow->setLooped(true);
    glow->start();
    page->addChild(glow, kGlowZOrder);
}

}  // namespace

bool RLayerPopAwardMB::init() {
    initContent("popup_award");
    UIUtils::adaptNode(getContent(), "item_back");
    bindButton("grayback/item_back/button_ok");
    _pages = engine::child<engine::PageView>(getContent(), "grayback/item_back/pageview");
    // Taken out of the view so that the sample itself is never shown; the reference keeps it alive
    // for cloning.
    _pageTemplate = engine::takeChild(_pages, "item");
    setUpCarousel(*_pages, {.cycles = false});
    return true;
}

void RLayerPopAwardMB::show(const model::Award& award) {
    addAwardAtlas();
    // The box can be shown again, so the pages of the previous award must go first, and their
    // glows go with them.
    _pages->removeAllPages();
    addPage(kGoldFrame, award.getGold());
    addPage(kBrokenChartFrame, award.getBrokenChart());
    addPage(kExperienceFrame, award.getExperience());
    addPage(kMuscleFrame, award.getMuscle());
    // For things that are listed one by one the page shows how many there are, not which.
    addPage(kPropFrame, static_cast<int>(award.getProps().size()));
    addPage(nullptr, static_cast<int>(award.getMusics().size()));
    addPage(kHeadImageFrame, static_cast<int>(award.getHeadImages().size()));
    addPage(kPropFrame, static_cast<int>(award.getEquips().size()));

    // The view shows its first page in its own place, so it moves left by half the rest of the row.
    const auto* middle = engine::child(getContent(), "panel_1");
    const auto pagesAfterFirst = static_cast<float>(_pages->getPageCount() - 1);
    // With three pages, a middle at 480 and a width of 200, the view goes to 480 - 200 * 2 / 2 =
    // 280. A single page stays at the middle.
    _pages->setPositionX(middle->getPositionX() - middle->getContentSize().width * pagesAfterFirst / 2);
    showAwardXX();
}

void RLayerPopAwardMB::addPage(const char* frame, int count) {
    // Kinds that the award lacks take no place in the row: 500 gold and 2 props make two pages,
    // "X500" and "X2".
    if (count == 0) {
        return;
    }
    const auto page = engine::cloneOf(*_pageTemplate);
    if (frame) {
        engine::child<engine::ImageView>(page, "image")->loadTexture(frame);
    }
    engine::child<engine::Text>(page, "number")->setString("X" + std::to_string(count));
    _pages->addPage(page);
}

void RLayerPopAwardMB::showAwardXX() {
    base::log("PrivateMB::showAward");
    show();
    base::log("start flash");
    for (engine::Widget* page : _pages->getPages()) {
        addGlow(page);
    }
}
