/*
 * Lays out a text box at the bottom centre, a name plate on the box's upper left edge and a
 * portrait behind both. The constructor loads the atlas first, since the box and the plate take
 * their frames from it, and adds the box before the plate, which is placed by the box's bounds.
 * After that, setSpeaker swaps the portrait and the name for each dialog, and setText replaces the
 * whole text.
 */
#include "ui/guide/GuideDialog.h"

#include "core/RGame.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "net/stores/GameCache.h"
#include "net/stores/HeadImageCache.h"
#include "scenes/helpers/Texts.h"
#include "scenes/helpers/UIUtils.h"

using engine::Label;
using engine::Size;
using engine::Sprite;

namespace {

constexpr const char* kDefaultPortrait = "guide/headimage_rozid.png";
// The portrait is added after the box and the plate but has to be drawn beneath them, hence the
// lower order.
constexpr int kPortraitOrder = 0;
constexpr int kBoxOrder = 1;

constexpr float kTextSize = 30;
constexpr float kLineHeight = 40;
constexpr float kSideMargin = 50;
constexpr float kTopMargin = 30;
constexpr engine::Color kInk{51, 70, 80};

constexpr float kNameSize = 24;
// On a plate 60 high, the name is centred at a height of 34.
constexpr float kNameHeightShare = 17.0F / 30;
/// How far the name plate reaches into the box.
constexpr float kPlateOverlap = 8;

}  // namespace

GuideDialog::GuideDialog() {
    loadAtlas();
    addBox();
    addNamePlate();
}

void GuideDialog::loadAtlas() {
    engine::SpriteFrameCache::getInstance().addAtlas("UI/guide/guide.plist");
}

void GuideDialog::addBox() {
    _box = Sprite::createWithFrame("guide/dialog.png");
    const Size size = _box->getContentSize();
    _text = Label::create("", kGameFont, kTextSize);
    _text->setName("guide_text");
    // The margin is taken off on both sides: a box 600 wide wraps its text at 500.
    _text->setMaxLineWidth(size.width - 2 * kSideMargin);
    _text->setLineHeight(kLineHeight);
    _text->setTextColor(kInk);
    // Anchored at the top left, so the first line stays in place while typing adds lines below it.
    _text->setAnchorPoint({0, 1});
    _text->setPosition(kSideMargin, size.height - kTopMargin);
    _box->addChild(_text);

    UIUtils::adaptNode(_box);
    _box->setAnchorPoint({0.5, 0});
    _box->setPosition(getContentSize().width / 2, 0);
    addChild(_box, kBoxOrder);
}

void GuideDialog::addNamePlate() {
    const auto plate = Sprite::createWithFrame("guide/name_dialog.png");
    const Size size = plate->getContentSize();
    _name = Label::create("", kGameFont, kNameSize);
    _name->setName("guider_name");
    _name->setOutline(engine::kBlack, 1);
    _name->setPosition(size.width / 2, size.height * kNameHeightShare);
    plate->addChild(_name);

    UIUtils::adaptNode(plate);
    // Read only after addBox has adapted and placed the box, so the plate follows its final
    // bounds. A box whose top is at 200 puts the plate's bottom at 192.
    const engine::Rect box = _box->getBoundingBox();
    plate->setAnchorPoint({0, 0});
    plate->setPosition(box.minX(), box.maxY() - kPlateOverlap);
    addChild(plate, kBoxOrder);
}

void GuideDialog::setSpeaker(int headImageId, RUIComGuide::POSITION position) {
    loadAtlas();
    RGame& game = *RGame::getInstance();
    // A negative id stands for the head image the player is wearing.
    const int id = headImageId < 0 ? game.getUser().getCurrentHeadImage() : headImageId;
    const model::HeadImage& speaker = *game.getGameCache()->getHeadImageCache()->getHeadImageById(id);
    const std::string frame = "guide/" + speaker.getTag() + ".png";
    const bool hasPortrait = engine::SpriteFrameCache::getInstance().find(frame) != nullptr;

    // The speaker's own name needs both a portrait frame and an id above 0. Id 0 keeps its
    // portrait if the atlas has one, but takes the guider's name from the language table.
    _name->setString(hasPortrait && id > 0 ? speaker.getName()
                                           : game.getLanguageDes(MultiLanguage::EDescriptionType_GuiderName_0));
    // The previous speaker has to go first, or the portraits would pile up. Before the first
    // dialog there is none.
    if (_portrait) {
        _portrait->removeFromParent();
    }
    _portrait = Sprite::createWithFrame(hasPortrait ? frame : kDefaultPortrait);
    UIUtils::adaptNode(_portrait);
    placePortrait(position);
    addChild(_portrait, kPortraitOrder);
}

void GuideDialog::placePortrait(RUIComGuide::POSITION position) {
    // One share serves as both anchor and position, which keeps the portrait inside the layer. On
    // a layer 1000 wide, 0 puts its left edge at 0, 0.5 its middle at 500 and 1 its right edge at
    // 1000. The left position keeps the 0.
    float share = 0;
    if (position == RUIComGuide::POSITION_CENTER) {
        share = 0.5;
    } else if (position == RUIComGuide::POSITION_RIGHT) {
        share = 1;
    }
    _portrait->setAnchorPoint({share, 0});
    _portrait->setPosition(getContentSize().width * share, 0);
    _portrait->setFlippedX(position == RUIComGuide::POSITION_RIGHT);
}

void GuideDialog::setText(std::string text) {
    _text->setString(std::move(text));
}
