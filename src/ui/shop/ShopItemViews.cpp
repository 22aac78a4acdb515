/*
 * Turns a ShopItem into visible widgets on a clone of a page's template. The three fill functions
 * share showOffer, which sets the tag, price, currency and flag, and then add what is special to a
 * pack, an album or a shelf slot. They rely on the clone being fresh: parts without content are
 * mostly left as the template has them, not reset.
 */
#include "ui/shop/ShopItemViews.h"

#include "core/RGame.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/Lookup.h"
#include "engine/widgets/Text.h"
#include "net/stores/AlbumCache.h"
#include "net/stores/Catalogue.h"
#include "net/stores/GameCache.h"
#include "net/stores/GiftBagCache.h"
#include "net/stores/MusicCache.h"
#include "scenes/helpers/CommonUIHelper.h"
#include "scenes/helpers/Pictures.h"
#include "scenes/helpers/Texts.h"
#include "ui/shop/ShopStock.h"

using engine::child;
using engine::ImageView;
using engine::Text;
using engine::Widget;

namespace {

constexpr float kPackPictureScale = 0.3F;
constexpr float kPackCurrencyScale = 0.7F;
constexpr float kChartPictureScale = 0.315F;

void showOffer(Widget* view, const ShopItem& item, const RGame& game, const char* currencyIcon, int priceOutline) {
    // RShop finds the item again by this tag and passes it on as the goods id when buying.
    view->setTag(item.goods.getId());
    addAwardAtlas();
    child<ImageView>(view, currencyIcon)->loadTexture(currencyFrameOf(item.goods));
    setOutlinedText(child<Text>(view, "price"), std::to_string(item.goods.getPrice()), kInkColor, priceOutline);

    const std::string flagFrame = flagFrameOf(item, game.getUser().getIsSuper());
    auto* flag = child<ImageView>(view, "flag");
    // An empty name means that no mark applies, so the flag is hidden.
    flag->setVisible(!flagFrame.empty());
    flag->loadTexture(flagFrame);
}

/// One of the three places in which a pack shows its contents. The layout hides the box around each.
struct PackCell {
    ImageView* picture;
    Text* number;

    void show(const std::string& name, float scale, std::size_t count) const {
        // The box to reveal is two levels above the picture, so a change to the nesting in the
        // layout has to be matched here.
        picture->getParent()->getParent()->setVisible(true);
        picture->loadTexture(name);
        picture->setScale(scale);
        number->setString("X" + std::to_string(count));
        number->setTextColor(kInkColor);
    }
};

/// Equipment takes the places of the head image and of the gold.
void showPackContents(Widget* page, const model::Award& award) {
    const PackCell head{child<ImageView>(page, "image_head"), child<Text>(page, "headImage_number")};
    const PackCell gold{child<ImageView>(page, "image_gold"), child<Text>(page, "gold_number")};
    const PackCell gems{child<ImageView>(page, "image_canpu"), child<Text>(page, "canpu_number")};
    // The order matters, because later calls overwrite earlier ones. A pack with 500 gold and two
    // equips first shows "X500" in the gold place, then replaces it with the second equip and
    // "X1"; the first equip goes to the head place. A third equip is not shown.
    if (award.getGold() > 0) {
        gold.show(kGoldFrame, kPackCurrencyScale, award.getGold());
    }
    if (award.getBrokenChart() > 0) {
        gems.show(kBrokenChartFrame, kPackCurrencyScale, award.getBrokenChart());
    }
    if (const std::vector<int>& headImages = award.getHeadImages(); !headImages.empty()) {
        // Only the first head image is pictured, and the number tells how many there are.
        head.show(headImagePicture(headImages.front()), kPackPictureScale, headImages.size());
    }
    const std::vector<int>& equips = award.getEquips();
    if (!equips.empty()) {
        head.show(equipPicture(equips[0]), kPackPictureScale, 1);
    }
    if (equips.size() > 1) {
        gold.show(equipPicture(equips[1]), kPackPictureScale, 1);
    }
}

void fillItemByMusic(Widget* view, const model::Music& music) {
    view->setVisible(true);
    // Without a cover file the template's picture stays.
    if (const std::string cover = songPicture(music.getTag()); pictureExists(cover)) {
        child<ImageView>(view, "backImage/musicPic")->loadTexture(cover);
    }
    addSongNameAtlas();
    child<ImageView>(view, "musicName")->loadTexture(whiteTitleFrame(music.getTag()));
    std::string singers;
    for (const std::string& singer : music.getSinger()) {
        // The comma goes in front of every name but the first: "A" and "B" give "A,B".
        singers += (singers.empty() ? "" : ",") + singer;
    }
    child<Text>(view, "singer")->setString(singers);
    child(view, "singer")->setVisible(false);
    child(view, "level")->setVisible(false);
}

// Centres each view in its equal share of the width. With three views in a parent 900 wide, place
// runs through 0.5, 1.5 and 2.5, which gives 150, 450 and 750. With no views the loop does not
// run, so nothing is divided by zero.
void spreadAcrossParent(const std::vector<Widget*>& views) {
    float place = 0.5F;
    for (Widget* view : views) {
        view->setPositionX(view->getParent()->getContentSize().width * place++ / static_cast<float>(views.size()));
    }
}

}  // namespace

void fillGiftPackPage(Widget* page, const ShopItem& item, const RGame& game) {
    showOffer(page, item, game, "type", 1);
    child<ImageView>(page, "image")->loadTexture(item.picture);
    // If the pack is not found, the boxes for its contents stay hidden.
    if (const model::Giftbag* pack = game.getGameCache()->getGiftBagCahce()->getGiftById(item.goods.getProductId())) {
        showPackContents(page, pack->getAward());
    }
    markAsChosen(page, false);
}

void fillAlbumPage(Widget* page, const ShopItem& item, const RGame& game) {
    showOffer(page, item, game, "goldImage", 2);
    const GameCache& cache = *game.getGameCache();
    const model::Album album = cache.getAlbumCache()->getAlbumById(item.goods.getProductId());
    std::vector<Widget*> shown;
    for (const int musicId : album.getMusics()) {
        const model::Music* music = store::findFilled(*cache.getMusicCache()->getAllMusics(), musicId);
        // Views are numbered by the songs shown so far, so a song that is missing leaves no gap:
        // if the second of three is not found, the third takes "music_2". Songs beyond the last
        // view in the template are skipped.
        Widget* view = engine::findChild(page, "music_" + std::to_string(shown.size() + 1));
        if (music != nullptr && view != nullptr) {
            fillItemByMusic(view, *music);
            shown.push_back(view);
        }
    }
    // The positions depend on how many songs were really shown, so this has to wait until the loop
    // is done.
    spreadAcrossParent(shown);
}

void fillShelfSlot(Widget* slot, const ShopItem& item, const RGame& game) {
    // Only slots that receive an item are made visible here; the rest of a partly filled page
    // keeps the template's state.
    slot->setVisible(true);
    showOffer(slot, item, game, "gold", 2);
    child<Text>(slot, "caption")->setString(item.caption);
    auto* picture = child<ImageView>(slot, "image");
    picture->loadTexture(item.picture);
    // Only charts are rescaled; other pictures keep the scale of the template.
    if (item.goods.getType() == GoodsType_Scheme) {
        picture->setScale(kChartPictureScale);
    }
    // Rare items are greyed like owned ones, even when the player does not have them.
    CommonUIHelper::graySprite(picture, item.owned || item.rare);
    markAsChosen(slot, false);
}

// The view must contain "flower" and "btn_back". Both are set in either direction, so a call with
// false fully undoes one with true.
void markAsChosen(Widget* view, bool chosen) {
    child(view, "flower")->setVisible(chosen);
    child<ImageView>(view, "btn_back")->loadTexture(chosen ? "shop/imageBtnDown.png" : "shop/imageBtnNormal.png");
}
