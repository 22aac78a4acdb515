/*
 * Runs the shop screen around a single page view that is rebuilt for whichever kind of goods is
 * selected. selectPage swaps in the layout, then refreshWidget reads the stock and builds the
 * views. These carry their goods id as a tag, by which a tap, a finished page turn or a purchase
 * gets back to the goods. Stock, views and details belong together, so clearData drops them all
 * before a rebuild. loadPageLayout has to run before the first refreshWidget, because it supplies
 * the page view and the template.
 */
#include "ui/shop/RShop.h"

#include <algorithm>
#include <array>
#include <utility>

#include "base/Log.h"
#include "core/RGame.h"
#include "core/sound/MusicConverter.h"
#include "engine/actions/Actions.h"
#include "engine/layout/Layout.h"
#include "engine/widgets/Button.h"
#include "net/stores/GameCache.h"
#include "net/stores/MusicCache.h"
#include "scenes/flow/RScene.h"
#include "scenes/helpers/Carousel.h"
#include "scenes/helpers/CommonUIHelper.h"
#include "scenes/helpers/MenuMusic.h"
#include "scenes/helpers/Taps.h"
#include "scenes/helpers/UIUtils.h"
#include "ui/cards/RLayerEquipProperty.h"
#include "ui/cards/RLayerMusicProperty.h"
#include "ui/guide/RUIComGuide.h"
#include "ui/rules/BuyHelper.h"
#include "ui/rules/Ownership.h"
#include "ui/shop/ShopItemViews.h"

using engine::child;
using engine::Widget;

namespace {

constexpr std::size_t kSlotsPerPage = 8;
constexpr int kGuideShop = 25;
constexpr float kGuideDelaySeconds = 0.2F;

// The panel is looked up in the loaded file, the page view and the page template inside that
// panel.
struct PageLayout {
    const char* file;
    const char* panel;
    const char* pageView;
    const char* pageTemplate;
};

constexpr PageLayout kPackLayout{"shop/node_libao.csb", "panel_libao", "base_panel/pageview", "pange_libao_exp"};
constexpr PageLayout kAlbumLayout{"shop/node_music.csb", "panel_music", "songListPanel/musicPageview", "musicPanel"};
constexpr PageLayout kShelfLayout{"shop/node_comm.csb", "panel_info", "base_panel/pageView", "panel_list"};

struct Page {
    GoodsType type;
    const char* button;
    const char* imagePrefix;
    const PageLayout* layout;
    int guidePosition;
    MultiLanguage::EDescriptionType hint;
};

// A new kind of goods needs a row here and a case in takeProduct, or stockOf leaves its goods out.
// Unless it suits the shelf, it also needs its own branch in refreshWidget.
constexpr std::array<Page, 5> kPages = {{
    {GoodsType_GiftBag, "button_libao", "shop/lb", &kPackLayout, 49, MultiLanguage::EDescriptionType_GuideHint_48},
    {GoodsType_Album, "button_music", "shop/gq", &kAlbumLayout, 50, MultiLanguage::EDescriptionType_GuideHint_49},
    {GoodsType_Scheme, "button_scheme", "shop/pm", &kShelfLayout, 51, MultiLanguage::EDescriptionType_GuideHint_50},
    {GoodsType_HeadImage, "button_headimage", "shop/tx", &kShelfLayout, 52,
     MultiLanguage::EDescriptionType_GuideHint_51},
    {GoodsType_Equip, "button_effect", "shop/xg", &kShelfLayout, 53, MultiLanguage::EDescriptionType_GuideHint_52},
}};

// A type without a row, such as the initial GoodsType_Recharge, falls back to the first row, the
// gift packs.
const Page& pageOf(GoodsType type) {
    const auto* page = std::ranges::find(kPages, type, &Page::type);
    return page == kPages.end() ? kPages.front() : *page;
}

// One swing goes 20 degrees out and the same back, so the button ends at the angle where it began.
// Four swings of 0.4 s and the pause of 5 s make a cycle of 6.6 s.
engine::Ref<engine::Action> wobbleNowAndThen() {
    constexpr float kSwingSeconds = 0.2F;
    constexpr float kSwingDegrees = 20;
    constexpr int kSwings = 4;
    constexpr float kPauseSeconds = 5;
    const auto swing = engine::sequence(engine::rotateBy(kSwingSeconds, kSwingDegrees),
                                        engine::rotateBy(kSwingSeconds, -kSwingDegrees));
    return engine::repeatForever(engine::sequence(engine::repeat(swing, kSwings), engine::delay(kPauseSeconds)));
}

}  // namespace

engine::Ref<RShop> RShop::create() {
    return engine::makeInitialised<RShop>();
}

bool RShop::init() {
    _game = RGame::getInstance();
    // The layout has to be there first: the lookups below and both panels search in it.
    initLayout("shop/shop.csb", "background/panel_adapt");
    pauseSceneMusic();
    _details.emplace(*_game, widget("panel_adapt"));
    _vipPanel.emplace(*_game, getLayout());
    initClickEvent();
    CommonUIHelper::setFlashPlayForever(widget("backgroundnode"), "flash", "Flash/commonFlash/commonFlash.gaf");
    widget("button_vip")->run(wobbleNowAndThen());
    scheduleUpdate();
    return true;
}

void RShop::initClickEvent() {
    for (const Page& page : kPages) {
        // The type is copied into the handler, which therefore does not depend on the loop's
        // variable.
        onTap(widget(page.button), [this, type = page.type] { selectPage(type); });
    }
    onTap(widget("button_vip"), [this] { _vipPanel->showVipInfos(); });
    onTap(widget("button_buy"), [this] { buyItem(); });
}

void RShop::show() {
    _vipPanel->refreshVipInfos();
    selectPage(GoodsType_GiftBag);
}

void RShop::hide() {
    setVisible(false);
    // The audition is faded out before the scene's music is handed back; the other way round, the
    // fade would hit the music just restored. The exchange leaves _sceneMusic null, so the shop
    // keeps no hold on that sound.
    _details->stopAudition();
    _game->getMusicConverter()->transToMusic(std::exchange(_sceneMusic, nullptr));
}

void RShop::showAgain() {
    setVisible(true);
    pauseSceneMusic();
    // The owned flag was stored when the page was built, so comparing it with the caches tells
    // whether the page is out of date. If no flag differs, the page, its position and the chosen
    // item stay as they were.
    const auto isOutdated = [this](const ShopItem& item) {
        return item.owned != ownsProductOf(item.goods, *_game->getGameCache());
    };
    if (std::ranges::any_of(_stock, isOutdated)) {
        refreshWidget();
    }
}

void RShop::pauseSceneMusic() {
    // The current music must be remembered before the fade, since hide needs it to bring the
    // scene's sound back.
    _sceneMusic = _game->getMusicConverter()->getMusic();
    fadeOutMusic();
}

void RShop::update(float /*seconds*/) {
    _vipPanel->followReceipt();
}

void RShop::selectPage(GoodsType page) {
    // Tapping the tab of the open page changes nothing. The first call from show gets past this
    // because _page starts as GoodsType_Recharge, which has no tab.
    if (page == _page) {
        return;
    }
    _page = page;
    for (const Page& other : kPages) {
        // The open page's tab takes the plain name and the others the one with a 1: on the album
        // page these are "shop/gq.png" and, for the gift packs, "shop/lb1.png".
        widget<engine::Button>(other.button)
            ->loadTexture(std::string(other.imagePrefix) + (other.type == page ? ".png" : "1.png"));
    }
    loadPageLayout();
    refreshWidget();
    guideLayout();
}

void RShop::loadPageLayout() {
    const PageLayout* names = pageOf(_page).layout;
    if (names == &kShelfLayout) {
        base::log("createCommLayout");
    }
    const engine::Ref<Widget> layout = engine::loadLayout(names->file);
    const engine::Ref<Widget> panel = engine::takeChild(layout, names->panel);
    // The template is taken out of the panel and kept, so that it is not shown itself and addPage
    // can clone it as often as needed.
    _pageTemplate = engine::takeChild(panel, names->pageTemplate);
    _pageView = child<engine::PageView>(panel, names->pageView);
    _pageView->setCycleEnabled(false);
    // A view that has been replaced may still finish its turn.
    _pageView->setEventListener([this](engine::PageView* sender, engine::PageEvent event) {
        if (sender == _pageView) {
            onPageViewScorllEnd(event);
        }
    });
    widget("panel_propbase")->removeAllChildren();
    UIUtils::addNodeFadeIn(widget("panel_propbase"), panel);
}

void RShop::guideLayout() {
    RUIComGuide* guide = _game->getRUIComGuide();
    if (!guide->isDue(kGuideShop)) {
        showPageHint();
        return;
    }
    // The welcome comes after a short delay and passes the page's hint on as a callback.
    // showPageHint reads _page only when it runs, so the hint fits the page open at that moment.
    // The callback is bound to the shop's life because it uses this.
    const auto welcome = [this, guide](float) {
        guide->showFirstTime(kGuideShop, MultiLanguage::EDescriptionType_GuideHint_21,
                             engine::whileAlive(this, [this] { showPageHint(); }), RUIComGuide::POSITION_RIGHT);
    };
    scheduleOnce("showGuideLayout", welcome, kGuideDelaySeconds);
}

void RShop::showPageHint() const {
    const Page& page = pageOf(_page);
    _game->getRUIComGuide()->showFirstTime(page.guidePosition, page.hint, {}, RUIComGuide::POSITION_RIGHT);
}

// Once the stock is empty, pointers from itemOf are invalid, so none may be kept across a rebuild.
// Clearing the details also stops an audition and disables the buy button until something is
// chosen.
void RShop::clearData() {
    _stock.clear();
    _chosenView = nullptr;
    _details->clear();
    _pageView->removeAllPages();
}

void RShop::refreshWidget() {
    clearData();
    _stock = stockOf(_page, *_game->getGameCache());
    widget<engine::Text>("text_index")->setString("1/1");
    if (_page == GoodsType_GiftBag) {
        refreshLiBaoLayout();
    } else if (_page == GoodsType_Album) {
        refreshMusicLayout();
    } else {
        refreshCommLayout();
    }
    widget("text_empty")->setVisible(_stock.empty());
    // Pages are counted before the end marker is added; afterwards a single page of goods would
    // count as two and invite a swipe.
    widget("text_swipe")->setVisible(_pageView->getPageCount() > 1);
    addEndMarker(*_pageView);
    _pageView->scrollToPage(0);
}

Widget* RShop::addPage() const {
    const engine::Ref<Widget> page = engine::cloneOf(*_pageTemplate);
    _pageView->addPage(page);
    return page;
}

void RShop::refreshLiBaoLayout() {
    for (const ShopItem& item : _stock) {
        Widget* page = addPage();
        fillGiftPackPage(page, item, *_game);
        // The handler keeps only the view, and the item is looked up by tag at the time of the
        // tap.
        onSilentTap(page, [this, page] { onBtnClicked(page); });
    }
}

void RShop::refreshMusicLayout() {
    for (const ShopItem& item : _stock) {
        fillAlbumPage(addPage(), item, *_game);
        // The rebuild has released the earlier auditions, so each listed album loads its own
        // again.
        _details->loadAudition(item);
    }
}

void RShop::refreshCommLayout() {
    Widget* page = nullptr;
    for (std::size_t index = 0; index < _stock.size(); ++index) {
        // A new page starts at every eighth item. Item 11, counted from 0, lands on the second
        // page in "panel_3"; with no stock no page is made.
        if (index % kSlotsPerPage == 0) {
            page = addPage();
        }
        Widget* slot = child(page, "panel_" + std::to_string(index % kSlotsPerPage));
        fillShelfSlot(slot, _stock[index], *_game);
        // The long press gets its own copy of the goods, which does not depend on _stock staying
        // unchanged.
        onTapOrLongPress(
            slot, [this, slot] { onBtnClicked(slot); }, [this, goods = _stock[index].goods] { openCard(goods); });
    }
}

void RShop::openCard(const model::Goods& goods) const {
    if (goods.getType() == GoodsType_Scheme) {
        // A chart's product id is a scheme id, while the card wants the id of the song that
        // contains it. takeChart lists a chart only if this same lookup found a song.
        const model::Music* music = _game->getGameCache()->getMusicCache()->getMusicBySchemeId(goods.getProductId());
        UIUtils::addNodeFadeIn(_game->getCurrentScene(), RLayerMusicProperty::create(music->getId()));
    } else {
        UIUtils::addNodeFadeIn(_game->getCurrentScene(), RLayerEquipProperty::create(goods.getId()));
    }
}

void RShop::onPageViewScorllEnd(engine::PageEvent event) {
    // A count of 1 means that only the end marker is there, so there is nothing to choose.
    if (event != engine::PageEvent::TurnFinished || _pageView->getPageCount() <= 1) {
        return;
    }
    Widget* page = _pageView->getCurrentPage();
    // The end marker is the page without children. Reaching it sends the view back to the first
    // page.
    if (page->getChildren().empty()) {
        _pageView->scrollToPage(0);
        return;
    }
    _details->stopAudition();
    showPageIndex(_pageView->getCurrentPageIndex() + 1);
    // On a shelf the tag sits on the slots, so the first slot of the page is chosen; a gift pack
    // or an album is tagged on the page itself.
    onBtnClicked(pageOf(_page).layout == &kShelfLayout ? child(page, "panel_0") : page);
}

void RShop::onBtnClicked(Widget* view) {
    SoundEffectHelper::playEffect(EnumSoundEffects_CommonButton);
    choosePanel(view);
}

void RShop::resetChoosenPanel() const {
    if (_chosenView) {
        markAsChosen(_chosenView, false);
    }
}

void RShop::choosePanel(Widget* view) {
    const ShopItem* item = itemOf(view);
    if (item == nullptr) {
        return;
    }
    // Album pages are never marked, since markAsChosen is meant for packs and shelf slots.
    // Elsewhere the old mark goes first, so that tapping the same view again leaves it marked.
    if (_page != GoodsType_Album) {
        resetChoosenPanel();
        markAsChosen(view, true);
    }
    _chosenView = view;
    _details->show(*item);
    if (_page == GoodsType_GiftBag) {
        showPageIndex(item->goods.getProductId());
    }
}

void RShop::showPageIndex(int number) const {
    // The end marker is not counted: three albums give four pages, and the second reads "2/3".
    widget<engine::Text>("text_index")
        ->setString(std::to_string(number) + "/" + std::to_string(_pageView->getPageCount() - 1));
}

void RShop::buyItem() {
    if (_page == GoodsType_GiftBag || !_chosenView) {
        return;
    }
    // The tag is the goods id. After the purchase the rebuild updates the owned marks and clears
    // the choice; the callback is dropped if the shop no longer exists.
    BuyHelper::buyGoodsbyID(_chosenView->getTag(), engine::whileAlive(this, [this](int) {
                                refreshWidget();
                                _vipPanel->refreshVipInfos();
                            }));
}

const ShopItem* RShop::itemOf(const Widget* view) const {
    const auto item =
        std::ranges::find(_stock, view->getTag(), [](const ShopItem& listed) { return listed.goods.getId(); });
    // The pointer leads into _stock and holds only until the next rebuild.
    return item == _stock.end() ? nullptr : &*item;
}
