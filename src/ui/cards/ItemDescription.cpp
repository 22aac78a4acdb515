/*
 * Turns catalogue records of head images and equipment into one common description, so that a card
 * can show either without knowing its kind. `describeItem` finds the record by id and passes it to
 * the helper for its type. Texts are copied with their line-break markers still in them; whoever
 * displays them calls `withMarkedLineBreaks`.
 */
#include "ui/cards/ItemDescription.h"

#include "core/util/StrTool.h"
#include "core/util/Tools.h"
#include "net/stores/Catalogue.h"
#include "net/stores/EquipCache.h"
#include "net/stores/GameCache.h"
#include "net/stores/HeadImageCache.h"
#include "scenes/helpers/Pictures.h"
#include "scenes/helpers/Texts.h"

namespace {

constexpr std::string_view kBestQuality = "S";
constexpr std::string_view kSourceSeparator = "`";

// `owned` may be null, and then the catalogue's starting quality is described.
ItemDescription describeHeadImage(const model::HeadImage& headImage, const model::UserHeadImage* owned) {
    const std::string& quality = owned ? owned->getHeadImageQuality() : headImage.getQuality();
    // At "S" there is no next step: `nextQuality` becomes empty, and that in turn makes
    // `nextEffect` the maximum-level text instead of a lookup. For any other quality both fields
    // describe the step above.
    const std::string nextQuality = quality == kBestQuality ? "" : Tools::qualityStringUpgrade(quality);
    return {.name = headImage.getName(),
            .quality = quality,
            .nextQuality = nextQuality,
            .effect = effectAtQuality(headImage, quality),
            .nextEffect = nextQuality.empty() ? describe(MultiLanguage::EDescriptionType_EquipMaxLevel)
                                              : effectAtQuality(headImage, nextQuality),
            .story = headImage.getDescription(),
            .sources = StrTool::split(headImage.getSource(), kSourceSeparator),
            .picture = headImagePicture(headImage.getTag())};
}

// Equipment has one fixed quality, so the next quality is empty and the maximum-level text stands
// in for the next effect. A source text such as "shop`event" becomes two sources.
ItemDescription describeEquip(const model::Equip& equip) {
    return {.name = equip.getName(),
            .quality = equip.getQuality(),
            .nextQuality = {},
            .effect = equip.getProperty(),
            .nextEffect = describe(MultiLanguage::EDescriptionType_EquipMaxLevel),
            .story = equip.getDescription(),
            .sources = StrTool::split(equip.getSource(), kSourceSeparator),
            .picture = equipPicture(equip.getTag())};
}

}  // namespace

std::optional<ItemDescription> describeItem(int id, GoodsType type, const GameCache& cache) {
    if (type == GoodsType_HeadImage) {
        HeadImageCache& headImages = *cache.getHeadImageCache();
        if (const model::HeadImage* headImage = store::findFilled(*headImages.getHeadImages(), id)) {
            // An id that the player does not own still gets a description, based on the catalogue
            // alone.
            return describeHeadImage(*headImage, headImages.getOwnedUserHeadImageById(id));
        }
    } else if (type == GoodsType_Equip) {
        if (const model::Equip* equip = store::findFilled(*cache.getEquipCache()->getEquipsAllInOneMap(), id)) {
            return describeEquip(*equip);
        }
    }
    return std::nullopt;
}

// Qualities are compared as exact strings, and the first match wins.
std::string effectAtQuality(const model::HeadImage& headImage, const std::string& quality) {
    for (const model::QualityEffect& effect : headImage.getLevels().getDes()) {
        if (effect.getQuality() == quality) {
            return effect.getDescription();
        }
    }
    return {};
}

std::string withMarkedLineBreaks(std::string_view text) {
    std::string broken(text);
    // The longer markers must go first. "a$Nb" becomes "a", a break and "b"; if "$" were replaced
    // first, the "N" would be left standing in the text.
    for (const char* marker : {"$N", "$Q", "$"}) {
        broken = StrTool::replaceAll(broken, marker, "\n");
    }
    return broken;
}
