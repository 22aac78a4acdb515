/*
 * Fills the side panel for the chosen item and runs the audition of an album. The owner calls
 * clear when the page is rebuilt, then loadAudition for the albums, then show for each choice.
 * show records which album the play button refers to, and showPlaying keeps the flag, the two
 * buttons and the spinning disc in step.
 */
#include "ui/shop/ShopDetails.h"

#include "core/RGame.h"
#include "core/sound/MusicConverter.h"
#include "core/sound/SoundSystem.h"
#include "engine/actions/Actions.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Lookup.h"
#include "scenes/helpers/CommonUIHelper.h"
#include "scenes/helpers/MenuMusic.h"
#include "scenes/helpers/Pictures.h"
#include "scenes/helpers/Taps.h"
#include "scenes/helpers/Texts.h"
#include "ui/shop/ShopStock.h"

using engine::child;
using engine::ImageView;
using engine::Text;

namespace {

constexpr float kPictureScale = 0.84F;
constexpr float kEquipPictureScale = 1.6F;
constexpr float kDiscDegreesPerSecond = 15;

}  // namespace

ShopDetails::ShopDetails(RGame& game, engine::Widget* layout) : _game(game), _layout(layout) {
    // Both buttons share one handler, which goes by _isPlaying; showPlaying leaves just one of
    // them visible.
    for (const char* button : {"music_back/button_play", "music_back/button_pause"}) {
        onSilentTap(layout, button, [this] { onPlayBtnClicked(); });
    }
}

void ShopDetails::clear() {
    for (const char* name : {"huangquan/prop_image", "huangquan/music_back", "xianlingdi", "propdetailback",
                             "title_desc/text_detail", "prop_desc"}) {
        child(_layout, name)->setVisible(false);
    }
    // The audition is stopped while the map still holds its sound, and only then are the sounds
    // released.
    stopAudition();
    _auditions.clear();
    enableBuying(false);
}

// Nothing shown for an earlier item is hidden here. That works because a page lists a single type
// of goods and clear runs before another page is filled.
void ShopDetails::show(const ShopItem& item) {
    const int type = item.goods.getType();
    const int outline = type == GoodsType_Album ? 2 : 1;
    auto* description = child<Text>(_layout, "prop_desc");
    description->setVisible(true);
    setOutlinedText(description, item.description, kInkColor, outline);
    enableBuying(!item.owned);
    // A head image has its name on a plate of its own, so the shared title and backdrop stay
    // hidden.
    if (type == GoodsType_HeadImage) {
        showHeadImage(item);
        return;
    }
    child(_layout, "propdetailback")->setVisible(true);
    auto* name = child<Text>(_layout, "title_desc/text_detail");
    name->setVisible(true);
    setOutlinedText(name, item.name, kInkColor, outline);
    if (type == GoodsType_Album) {
        showAlbum(item);
    } else {
        showPicture(item);
    }
}

void ShopDetails::showHeadImage(const ShopItem& item) const {
    child(_layout, "xianlingdi")->setVisible(true);
    showPictureIfPresent(child<ImageView>(_layout, "xianlingdi/xianling"),
                         documentPath("xianling/" + item.tag + ".png"));
    child<Text>(_layout, "xianlingdi/title/name")->setString(item.name);
}

void ShopDetails::showPicture(const ShopItem& item) const {
    auto* picture = child<ImageView>(_layout, "huangquan/prop_image");
    picture->setVisible(true);
    picture->loadTexture(item.picture);
    picture->setScale(item.goods.getType() == GoodsType_Equip ? kEquipPictureScale : kPictureScale);
}

void ShopDetails::showAlbum(const ShopItem& item) {
    // This id is the key under which loadAudition stored the sound, so the play button finds the
    // right one.
    _albumId = item.goods.getProductId();
    child(_layout, "music_back")->setVisible(true);
    auto* disc = child<ImageView>(_layout, "music_pic");
    disc->loadTexture(item.picture);
    // An earlier spin may have left the disc at an angle.
    disc->setRotation(0);
}

void ShopDetails::enableBuying(bool enabled) const {
    auto* button = child<engine::Button>(_layout, "button_buy");
    button->setEnabled(enabled);
    CommonUIHelper::graySprite(button, !enabled);
}

void ShopDetails::loadAudition(const ShopItem& album) {
    // For an album tagged "abc" this loads "shop/abc_s.ogg" from the document path.
    _auditions[album.goods.getProductId()] =
        _game.getSoundSystem()->loadMusic(documentPath("shop/" + album.tag + "_s.ogg"));
}

void ShopDetails::stopAudition() {
    // The fade affects whatever is playing, so it is done only for an audition. The buttons and
    // the disc are reset in either case.
    if (_isPlaying) {
        fadeOutMusic();
    }
    showPlaying(false);
}

void ShopDetails::onPlayBtnClicked() {
    if (_isPlaying) {
        stopAudition();
        return;
    }
    _game.getMusicConverter()->transToMusic(_auditions[_albumId]);
    showPlaying(true);
}

void ShopDetails::showPlaying(bool playing) {
    _isPlaying = playing;
    child(_layout, "button_play")->setVisible(!playing);
    child(_layout, "button_pause")->setVisible(playing);
    engine::Widget* disc = child(_layout, "music_pic");
    // The old spin is removed first, so that two never add up. At 15 degrees a second a full turn
    // takes 24 seconds; on a pause the disc stays at its angle.
    disc->stopAllActions();
    if (playing) {
        disc->run(engine::repeatForever(engine::rotateBy(1, kDiscDegreesPerSecond)));
    }
}
