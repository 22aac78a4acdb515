/*
 * Decides whether a piece the player has received calls for a guide step. The piece's type picks
 * the head image or the equip branch, which compares the number held with the number needed to
 * unlock or upgrade. The guide itself then sees to it that a position already guided is not shown
 * again. Other piece types do nothing.
 */
#include <optional>

#include "core/RGame.h"
#include "net/stores/Catalogue.h"
#include "net/stores/EquipCache.h"
#include "net/stores/GameCache.h"
#include "net/stores/HeadImageCache.h"
#include "net/stores/PieceCache.h"
#include "ui/guide/RUIComGuide.h"

namespace {

constexpr int kGuideHeadImageUnlock = 22;
constexpr int kGuideEquipUnlock = 23;
constexpr int kGuideHeadImageUpgrade = 24;

/// Nothing at the best quality, from which there is no upgrade.
std::optional<int> piecesToUpgrade(const model::HeadImage& headImage, const std::string& quality) {
    // An entry is matched by the quality the upgrade starts from: for a head image now at "A", the
    // entry with level "A" holds the pieces needed.
    for (const model::UpgradeInfoDetial& step : headImage.getLevels().getUpdate()) {
        if (step.getLevel() == quality) {
            return step.getPiece();
        }
    }
    return std::nullopt;
}

void showTwoPartStep(RUIComGuide& guide, int pos, RUIComGuide::Text first, RUIComGuide::Text second) {
    // The second text is shown by the tap that dismisses the first. If the first is not shown, its
    // callback is dropped and the second does not appear either.
    guide.showFirstTime(pos, first, [&guide, second] { guide.showHint(second); });
}

void guideHeadImagePiece(RUIComGuide& guide, HeadImageCache& headImages, const model::Piece& piece) {
    const model::HeadImage* headImage = store::findFilled(*headImages.getHeadImages(), piece.getPieceId());
    if (headImage == nullptr) {
        return;
    }
    // An owned head image can only be upgraded and one not owned only unlocked, so a piece leads
    // to one step at most.
    if (const model::UserHeadImage* owned = headImages.getOwnedUserHeadImageById(piece.getPieceId())) {
        const std::optional<int> needed = piecesToUpgrade(*headImage, owned->getHeadImageQuality());
        // With 20 needed, 19 held shows nothing and 20 shows the step. Holding more also
        // qualifies, so a step that was refused at 20 can still come with a later piece.
        if (needed && piece.getPieceNumber() >= *needed) {
            guide.showFirstTime(kGuideHeadImageUpgrade, MultiLanguage::EDescriptionType_GuideHint_37);
        }
    } else if (piece.getPieceNumber() >= headImage->getLevels().getUnlock()) {
        showTwoPartStep(guide, kGuideHeadImageUnlock, MultiLanguage::EDescriptionType_GuideHint_35,
                        MultiLanguage::EDescriptionType_GuideHint_46);
    }
}

void guideEquipPiece(RUIComGuide& guide, EquipCache& equips, const model::Piece& piece) {
    const model::Equip* equip = store::findFilled(*equips.getEquipsAllInOneMap(), piece.getPieceId());
    // An unlock number of 0 would be met by any count, so it is ruled out first.
    if (equip != nullptr && equip->getUnlock() > 0 && piece.getPieceNumber() >= equip->getUnlock()) {
        showTwoPartStep(guide, kGuideEquipUnlock, MultiLanguage::EDescriptionType_GuideHint_36,
                        MultiLanguage::EDescriptionType_GuideHint_47);
    }
}

}  // namespace

void RUIComGuide::addPiece(const model::Piece& piece) {
    GameCache& stores = *RGame::getInstance()->getGameCache();
    if (piece.getPieceType() == PieceCache::PieceType_HeadImage) {
        guideHeadImagePiece(*this, *stores.getHeadImageCache(), piece);
    } else if (piece.getPieceType() == PieceCache::PieceType_Equip) {
        guideEquipPiece(*this, *stores.getEquipCache(), piece);
    }
}
