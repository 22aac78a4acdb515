/*
 * Turns an award into a name, a picture and, where they apply, a count and a description. Plain
 * amounts such as gold are tried first, then belongings looked up in the caches, and the first
 * part found ends the search. An award with several parts therefore shows just one of them.
 */
#include "ui/hub/AwardFace.h"

#include "core/RGame.h"
#include "core/util/Tools.h"
#include "engine/widgets/ImageView.h"
#include "model/RewardRecords.h"
#include "net/stores/EquipCache.h"
#include "net/stores/GameCache.h"
#include "net/stores/HeadImageCache.h"
#include "net/stores/PieceCache.h"
#include "net/stores/PropCache.h"
#include "scenes/helpers/Pictures.h"
#include "scenes/helpers/Texts.h"
#include "ui/hub/RLayerReward.h"

namespace {

constexpr float kCataloguePictureScale = 0.5F;

AwardFace amountFace(MultiLanguage::EDescriptionType name, const char* frame, int amount) {
    return {describe(name), frame, amount, std::nullopt};
}

// An id that the catalogue lacks still gives a face, with a blank name and a description that is
// empty but present, so it still differs from the face of an amount.
template <class Entry>
AwardFace entryFace(const IdMap<Entry>& catalogue, int id, std::string picture) {
    const Entry* entry = store::find(catalogue, id);
    return {entry ? entry->getName() : "", std::move(picture), std::nullopt, entry ? entry->getDescription() : ""};
}

AwardFace belongingFace(const GameCache& cache, bool isEquip, int id) {
    AwardFace face = isEquip ? entryFace(*cache.getEquipCache()->getEquipsAllInOneMap(), id, equipPicture(id))
                             : entryFace(*cache.getHeadImageCache()->getHeadImages(), id, headImagePicture(id));
    // Shortens the names of equipment, head images and their pieces; props do not pass through
    // here and keep their full names.
    face.name = Tools::subStringEndWithEllipsis(face.name, RLayerReward::kMaxCharactersNumber);
    return face;
}

AwardFace itemFace(const model::Award& award, const GameCache& cache) {
    if (!award.getProps().empty()) {
        const model::UserProp& prop = award.getProps().front();
        AwardFace face = entryFace(*cache.getPropCache()->getProps(), prop.getId(), propPicture(prop.getId()));
        face.count = prop.getCount();
        return face;
    }
    if (!award.getEquips().empty()) {
        return belongingFace(cache, true, award.getEquips().front());
    }
    if (!award.getHeadImages().empty()) {
        return belongingFace(cache, false, award.getHeadImages().front());
    }
    if (!award.getPieces().empty()) {
        const model::Piece& piece = award.getPieces().front();
        // A type other than equipment is looked up as a head image. Ten pieces show the name and
        // picture of their item, with a count of 10 and isPiece set.
        AwardFace face = belongingFace(cache, piece.getPieceType() == PieceCache::PieceType_Equip, piece.getPieceId());
        face.count = piece.getPieceNumber();
        face.isPiece = true;
        return face;
    }
    return {};
}

}  // namespace

// Gold has to come before pieces: LotteryHelper::handleLottery sets gold on a converted prize that
// still lists its pieces, so 3 pieces worth 60 gold show as gold.
AwardFace faceOfAward(const model::Award& award) {
    if (award.getGold() > 0) {
        return amountFace(MultiLanguage::EDescriptionType_Gold, kGoldFrame, award.getGold());
    }
    if (award.getBrokenChart() > 0) {
        return amountFace(MultiLanguage::EDescriptionType_BrokenChart, kBrokenChartFrame, award.getBrokenChart());
    }
    if (award.getExperience() > 0) {
        return amountFace(MultiLanguage::EDescriptionType_Experience, kExperienceFrame, award.getExperience());
    }
    if (award.getMuscle() > 0) {
        return amountFace(MultiLanguage::EDescriptionType_Muscle, kMuscleFrame, award.getMuscle());
    }
    return itemFace(award, *RGame::getInstance()->getGameCache());
}

void showAwardPicture(engine::ImageView* view, const std::string& picture, bool isFromCatalogue) {
    view->loadTexture(picture);
    // The natural size is that of the texture, so loading comes first. The scale is set in both
    // cases, since the view may still have that of an earlier picture.
    view->useNaturalSize();
    view->setScale(isFromCatalogue ? kCataloguePictureScale : 1);
}

std::string amountWithUnit(int amount, MultiLanguage::EDescriptionType unit) {
    return std::to_string(amount) + " " + describe(unit);
}
