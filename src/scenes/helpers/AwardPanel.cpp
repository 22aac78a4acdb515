/*
 * Turns an award and an optional addition into a short list of items and shows it in the four
 * slots of a panel. The list is built first, counters before catalogue things, and its order
 * decides which slot an item takes. A panel can be filled again, as each pass clears what the last
 * one left in a slot.
 */
#include "engine/widgets/ImageView.h"
#include "engine/widgets/Lookup.h"
#include "engine/widgets/Text.h"
#include "model/RewardRecords.h"
#include "net/stores/PieceCache.h"
#include "scenes/helpers/CommonUIHelper.h"
#include "scenes/helpers/Pictures.h"
#include "scenes/helpers/Texts.h"

namespace {

constexpr int kItemCount = 4;
constexpr float kCataloguePictureScale = 0.4F;
constexpr float kPieceCoverScale = 0.48F;
constexpr const char* kPieceCover = "pieceCover";
constexpr const char* kAdditionText = "text_award_name_additional";

struct AwardItem {
    std::string picture;
    int count = 0;
    int addition = 0;
    float scale = 1;
    // Gets the piece cover laid over its picture.
    bool isPiece = false;
};

// Lists what there is to show, in order of priority. It can hold seven items, of which the panel
// shows the first four: with all four counters present, a prop, head image or piece is not seen.
std::vector<AwardItem> itemsOf(const model::Award& award, const model::Award& addition) {
    std::vector<AwardItem> items = {
        {kBrokenChartFrame, award.getBrokenChart(), addition.getBrokenChart()},
        {kGoldFrame, award.getGold(), addition.getGold()},
        {kMuscleFrame, award.getMuscle(), addition.getMuscle()},
        {kExperienceFrame, award.getExperience(), addition.getExperience()},
    };
    // A counter stays if either side has something. Gold 0 with an addition of 5 is kept, and
    // shows "0" and "+5".
    std::erase_if(items, [](const AwardItem& item) { return item.count <= 0 && item.addition <= 0; });

    // Only the first prop, head image and piece are listed, and the addition's are not read.
    if (!award.getProps().empty()) {
        const model::UserProp& prop = award.getProps().front();
        items.push_back({propPicture(prop.getId()), prop.getCount(), 0, kCataloguePictureScale});
    }
    if (!award.getHeadImages().empty()) {
        items.push_back({headImagePicture(award.getHeadImages().front()), 1, 0, kCataloguePictureScale});
    }
    if (!award.getPieces().empty()) {
        const model::Piece& piece = award.getPieces().front();
        // A piece of any type other than equip takes its picture from the head images.
        const bool isEquip = piece.getPieceType() == PieceCache::PieceType_Equip;
        items.push_back({isEquip ? equipPicture(piece.getPieceId()) : headImagePicture(piece.getPieceId()),
                         piece.getPieceNumber(), 0, kCataloguePictureScale, true});
    }
    return items;
}

void fillItem(engine::Widget* widget, const AwardItem& item) {
    auto* picture = engine::child<engine::ImageView>(widget, "image_award_type");
    picture->loadTexture(item.picture);
    // Slots are reused for pictures of different sizes, so the size is taken anew from each
    // picture before it is scaled.
    picture->useNaturalSize();
    picture->setScale(item.scale);
    if (item.isPiece) {
        const auto cover = engine::ImageView::create("commom/panel_award/sp_cover.png");
        // The name lets the next fill find this cover and remove it.
        cover->setName(kPieceCover);
        cover->setPosition(picture->getPosition());
        cover->setScale(kPieceCoverScale);
        widget->addChild(cover);
    }
    setAwardCount(widget, item.count);
    if (item.addition > 0) {
        setAwardAdditionCount(widget, item.addition);
    } else if (auto* stale = engine::findChild(widget, kAdditionText)) {
        // A slot filled earlier may still show an addition. The text is looked up only if present,
        // as an item without an addition can do without it.
        stale->setVisible(false);
    }
}

}  // namespace

void CommonUIHelper::initAwardPanel(RGame* game, engine::Node* panel, const model::Award& award) {
    initAwardPanelWithAddition(game, panel, award, {});
}

void CommonUIHelper::initAwardPanelWithAddition(RGame* /*game*/, engine::Node* panel, const model::Award& award,
                                                const model::Award& addition) {
    addAwardAtlas();
    const std::vector<AwardItem> items = itemsOf(award, addition);
    for (int index = 0; index < kItemCount; ++index) {
        auto* widget = engine::child(panel, "panel_award_item_" + std::to_string(index + 1));
        // Done for hidden slots too, so no cover outlives the piece it was added for.
        widget->removeChildByName(kPieceCover);
        // With two items, indexes 0 and 1 are shown and 2 and 3 hidden. An empty award hides all
        // four.
        widget->setVisible(index < std::ssize(items));
        if (widget->isVisible()) {
            fillItem(widget, items[index]);
        }
    }
}

void setAwardCount(engine::Node* item, int count) {
    setOutlinedText(engine::child<engine::Text>(item, "text_award_name"), std::to_string(count));
}

void setAwardAdditionCount(engine::Node* item, int count) {
    auto* label = engine::child<engine::Text>(item, kAdditionText);
    label->setVisible(true);
    setOutlinedText(label, "+" + std::to_string(count));
}
