/*
 * Joins the head image catalogue with the owned images in the player's record. Owned images are
 * added through one check that keeps each id single, and the questions about levels compare an
 * owned quality, pieces and gold with the catalogue's entry.
 */
#include "net/stores/HeadImageCache.h"

#include <algorithm>

#include "model/UserRecords.h"

namespace {

std::string bestQuality(const std::vector<model::QualityEffect>& effects) {
    std::string best = HeadImageCache::kBaseQuality;
    for (const model::QualityEffect& effect : effects) {
        // "S" ranks above the other grades but sorts after "A", so the string comparison below
        // would pass over it.
        if (effect.getQuality() == "S") {
            return effect.getQuality();
        }
        // The grade that sorts first wins: from "B" and "A" comes "A". Without effects the base
        // quality is the answer.
        best = std::min(best, effect.getQuality());
    }
    return best;
}

// The constness of the list carries over to the returned pointer, so one search serves both
// reading and changing. The pointer ends when the list grows or is cleared.
template <typename List>
auto* findOwned(List& owned, int id) {
    const auto found = std::find_if(owned.begin(), owned.end(),
                                    [&](const model::UserHeadImage& entry) { return entry.getHeadImageId() == id; });
    return found == owned.end() ? nullptr : &*found;
}

}  // namespace

void HeadImageCache::setHeadImages(const std::vector<model::HeadImage>& headImages) {
    store::mergeById(_headImages, headImages);
}

const std::vector<model::UserHeadImage>& HeadImageCache::getUserHeadImages() const {
    return _player.getUserHeadImages();
}

void HeadImageCache::setUserHeadImages(std::vector<model::UserHeadImage> owned) {
    // `owned` is a copy because the caller may pass the very list that is emptied here.
    _player.getUserHeadImagesMutable().clear();
    for (const model::UserHeadImage& headImage : owned) {
        // Goes through the duplicate check, so the first entry for an id wins.
        addUserHeadImage(headImage);
    }
}

void HeadImageCache::addUserHeadImage(const model::UserHeadImage& headImage) {
    if (getOwnedUserHeadImageById(headImage.getHeadImageId()) == nullptr) {
        _player.getUserHeadImagesMutable().push_back(headImage);
    }
}

void HeadImageCache::addUserHeadImageByID(int id) {
    if (id > 0) {
        // A new image starts at the quality that the catalogue gives it.
        addUserHeadImage({id, getHeadImageById(id)->getQuality()});
    }
}

const model::UserHeadImage* HeadImageCache::getOwnedUserHeadImageById(int id) const {
    return findOwned(getUserHeadImages(), id);
}

void HeadImageCache::setUserHeadImagesQuality(int id, const std::string& quality) {
    if (model::UserHeadImage* owned = findOwned(_player.getUserHeadImagesMutable(), id)) {
        owned->setHeadImageQuality(quality);
    }
}

bool HeadImageCache::isUserHeadImageFullLevel(int id) {
    const std::string best = bestQuality(getHeadImageById(id)->getLevels().getDes());
    const model::UserHeadImage* owned = getOwnedUserHeadImageById(id);
    // An image that is not owned is never at full level.
    return owned != nullptr && owned->getHeadImageQuality() == best;
}

bool HeadImageCache::isHeadImageCanUpgrade(int id, const std::string& level, int pieces, int gold) {
    for (const model::UpgradeInfoDetial& step : getHeadImageById(id)->getLevels().getUpdate()) {
        // Take a step of 20 pieces and 500 gold: 20 pieces with 499 gold give false, and 19 pieces
        // give false whatever the gold. A price of 0 or less asks for no gold.
        if (step.getLevel() == level && step.getPiece() <= pieces) {
            return step.getGold() <= 0 || step.getGold() <= gold;
        }
    }
    return false;
}

GameFactor* HeadImageCache::getHeadImageGameFactor(int id, const std::string& quality) {
    // The id is searched for and not indexed, so asking for an unknown one adds no table.
    FactorsByQuality* factors = store::find(_factors, id);
    return factors == nullptr ? nullptr : (*factors)[quality].get();
}
