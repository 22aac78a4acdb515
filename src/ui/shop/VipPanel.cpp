/*
 * Shows the player's VIP progress on a badge in the shop and, on request, a window that lists the
 * awards of the levels. refreshVipInfos updates the badge only, and followReceipt calls it again
 * once the whole part of the receipt total has changed. The window is filled anew each time
 * showVipInfos opens it. While it is open the goods shelf is hidden, so opening and closing have
 * to switch the two together.
 */
#include "ui/shop/VipPanel.h"

#include <algorithm>

#include "core/RGame.h"
#include "engine/layout/Layout.h"
#include "engine/widgets/ListView.h"
#include "engine/widgets/LoadingBar.h"
#include "engine/widgets/Lookup.h"
#include "engine/widgets/Text.h"
#include "net/stores/Catalogue.h"
#include "net/stores/GameCache.h"
#include "net/stores/PropCache.h"
#include "net/stores/VipCache.h"
#include "scenes/helpers/Pictures.h"
#include "scenes/helpers/Taps.h"
#include "scenes/helpers/Texts.h"
#include "scenes/helpers/UIUtils.h"
#include "ui/rules/WholeNumbers.h"
#include "ui/shop/VipProgress.h"

using engine::child;
using engine::ImageView;
using engine::Text;
using engine::Widget;

namespace {

constexpr std::size_t kPropsPerRow = 2;

struct HeadFrame {
    MultiLanguage::EDescriptionType title;
    const char* ring;
};

HeadFrame headFrameOf(int level) {
    // The limits are tested from the top down, so the order matters: level 8 fails the first test
    // and gets gold at the second. Anything below 4, including 0, gets copper.
    if (level >= 10) {
        return {MultiLanguage::EDescriptionType_HeadFrameDiamond, "headframes/headframe_vip_10.png"};
    }
    if (level >= 7) {
        return {MultiLanguage::EDescriptionType_HeadFrameGold, "headframes/headframe_vip_7_9.png"};
    }
    if (level >= 4) {
        return {MultiLanguage::EDescriptionType_HeadFrameSilver, "headframes/headframe_vip_4_6.png"};
    }
    return {MultiLanguage::EDescriptionType_HeadFrameCopper, "headframes/headframe_vip_1_3.png"};
}

std::string badgeFrame(int level) {
    return "shop/vip_" + std::to_string(level) + ".png";
}

/// The row's template shows no part of an award.
void showAmount(Widget* row, const std::string& name, int amount) {
    child(row, name)->setVisible(true);
    child<Text>(row, name + "_number")->setString("x" + std::to_string(amount));
}

void showAward(Widget* row, const model::Award& award, PropCache& props) {
    if (award.getGold() > 0) {
        showAmount(row, "gold", award.getGold());
    }
    if (award.getBrokenChart() > 0) {
        showAmount(row, "canpu", award.getBrokenChart());
    }
    // A row has room for two props, and further ones are not shown. The place follows the index in
    // the award, so an unknown first prop leaves "equip_1" hidden and the second still goes to
    // "equip_2".
    for (std::size_t index = 0; index < std::min(award.getProps().size(), kPropsPerRow); ++index) {
        const model::UserProp& stack = award.getProps()[index];
        if (const model::Prop* prop = store::findFilled(*props.getProps(), stack.getId())) {
            const std::string name = "equip_" + std::to_string(index + 1);
            showAmount(row, name, stack.getCount());
            child<ImageView>(row, name)->loadTexture(propPicture(prop->getTag()));
            child<Text>(row, name + "_name")->setString(prop->getName());
        }
    }
}

void fillRow(Widget* row, const model::Vip& level, const RGame& game) {
    child<ImageView>(row, "title")->loadTexture(badgeFrame(level.getId()));
    showAward(row, level.getAward(), *game.getGameCache()->getPropCache());
    const HeadFrame frame = headFrameOf(level.getId());
    child<Text>(row, "head_title")->setString(describe(frame.title));
    child<ImageView>(row, "ring")->loadTexture(frame.ring);
    // A player at level 5 sees rows 1 to 5 open, and those from 6 on covered and locked.
    const bool isReached = game.getUser().getVipLevel() >= level.getId();
    child(row, "cover")->setVisible(!isReached);
    child(row, "lock")->setVisible(!isReached);
}

}  // namespace

VipPanel::VipPanel(RGame& game, Widget* shopLayout)
    : _game(game),
      _badge(child<ImageView>(shopLayout, "market/vip_image")),
      _shelf(child(shopLayout, "market/panel_propbase")) {
    addVipLayout(shopLayout);
}

void VipPanel::addVipLayout(Widget* shopLayout) {
    const engine::Ref<Widget> layout = engine::loadLayout("shop/vip_panel.csb");
    // The window is moved out of the file it was loaded with and becomes a child of the shop's
    // layout, which then shows it.
    _window = engine::takeChild(layout, "vipbackground");
    shopLayout->addChild(_window);
    UIUtils::adaptNode(_window, "vip_background");
    onTap(_window, "button_close", [this] { closeVipWindow(); });
    // Rows are cloned from this template, so it has to be set before showVipInfos adds any.
    child<engine::ListView>(_window, "vip_listview")->setItemTemplate(child(_window, "vip_exp"));
    _window->setVisible(false);
}

void VipPanel::refreshVipInfos() {
    const model::User& user = _game.getUser();
    // Must be cut to a whole number in the same way as in followReceipt, or the two would keep
    // differing and the badge would be refreshed on every update.
    _shownReceipt = wholePart(user.getTotalReceipt());
    const VipProgress progress =
        vipProgressOf(user.getVipLevel(), user.getTotalReceipt(), _game.getGameCache()->getVipCache()->vips);
    // A next level of 0 means that the top is reached. Otherwise the text gets the next level and
    // the receipt still missing in place of "$NO" and "$RMB".
    const std::string text = progress.nextLevel == 0
                                 ? describe(MultiLanguage::EDescriptionType_MaxVipLevel)
                                 : describe(MultiLanguage::EDescriptionType_VipDesc,
                                            {{"$NO", progress.nextLevel}, {"$RMB", progress.missingReceipt}});
    setOutlinedText(child<Text>(_badge, "vip_back/text_vip"), text, kInkColor, 2);
    child<engine::LoadingBar>(_badge, "vip_gray_back/vip_percent")->setPercent(static_cast<float>(progress.percent));
    _badge->loadTexture(badgeFrame(progress.badge));
}

// Runs on every update of the shop, so it compares whole parts before doing any work: from 99.2 to
// 99.8 nothing happens, while 100.1 triggers a refresh.
void VipPanel::followReceipt() {
    if (wholePart(_game.getUser().getTotalReceipt()) != _shownReceipt) {
        refreshVipInfos();
    }
}

void VipPanel::showVipInfos() {
    _window->setVisible(true);
    _shelf->setVisible(false);
    auto* list = child<engine::ListView>(_window, "vip_listview");
    // Without this, the rows of the last opening would remain and the levels would appear twice.
    list->removeAllItems();
    // Sorting works on a copy, so the order in the store is not touched.
    std::vector<model::Vip> levels = _game.getGameCache()->getVipCache()->vips;
    std::ranges::sort(levels, {}, &model::Vip::getId);
    addHeadFrameAtlas();
    for (const model::Vip& level : levels) {
        // The locks reflect the player's level at this moment; if it rises while the window is
        // open, they change at the next opening.
        fillRow(list->pushBackTemplateItem(), level, _game);
    }
}

void VipPanel::closeVipWindow() {
    _window->setVisible(false);
    _shelf->setVisible(true);
}
