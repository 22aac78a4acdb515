/*
 * Joins a catalogue with one player's holdings into a flat list of entries for the card's pages.
 * `collectionOf` picks the catalogue by kind, and one helper per kind walks it, leaves out
 * unwanted records and marks what the player owns. Entries keep the order in which the catalogue
 * iterates, and those the player lacks stay in the list, marked as not owned.
 */
#include "ui/cards/Collection.h"

#include <algorithm>

#include "model/UserRecords.h"
#include "net/stores/EquipCache.h"
#include "net/stores/GameCache.h"
#include "net/stores/HeadImageCache.h"
#include "net/stores/MusicCache.h"
#include "scenes/helpers/Pictures.h"

namespace {

// The player's copies are searched for each catalogue entry, as a copy carries its own quality. If
// the catalogue says "B" and the player's copy "A", the entry gets "A"; without a copy it gets
// "B".
std::vector<Collectible> headImagesOf(const model::User& user, HeadImageCache& catalogue) {
    const std::vector<model::UserHeadImage>& held = user.getUserHeadImages();
    std::vector<Collectible> entries;
    for (const auto& [id, headImage] : *catalogue.getHeadImages()) {
        if (id != 0 && headImage.hasId()) {
            const auto copy = std::ranges::find(held, id, &model::UserHeadImage::getHeadImageId);
            const bool owned = copy != held.end();
            entries.push_back({id, headImagePicture(headImage.getTag()), owned,
                               owned ? copy->getHeadImageQuality() : headImage.getQuality(), ""});
        }
    }
    return entries;
}

std::vector<Collectible> equipsOf(const model::User& user, EquipCache& catalogue) {
    std::vector<Collectible> entries;
    for (const auto& [id, equip] : *catalogue.getEquipsAllInOneMap()) {
        // Records without an id are passed over here as in the other two helpers.
        if (equip.hasId() && equip.getType() != EquipCache::EquipType_HitSound) {
            // Holding an equipment is a plain matter of its id being in the player's list, so the
            // quality comes from the catalogue either way.
            entries.push_back({id, equipPicture(equip.getTag()), store::contains(user.getUserEquipIds(), id),
                               equip.getQuality(), ""});
        }
    }
    return entries;
}

// Players hold charts rather than songs, so a song counts as owned as soon as one of its charts
// appears among the player's scores. With charts 11 and 12, a score for 12 is enough. A song
// without charts is not owned by anyone.
bool holdsChartOf(const model::User& user, const model::Music& music) {
    const std::vector<model::Scheme>& charts = music.getSchemes();
    return std::ranges::any_of(user.getUserSchemeRelations(), [&](const model::SchemeScore& score) {
        return std::ranges::find(charts, score.getSchemeId(), &model::Scheme::getId) != charts.end();
    });
}

std::vector<Collectible> songsOf(const model::User& user, MusicCache& catalogue) {
    std::vector<Collectible> entries;
    for (const auto& [id, music] : *catalogue.getAllMusics()) {
        // The text may stand anywhere in the tag, so a new song whose tag happens to contain
        // "teach" would be left out too.
        if (music.hasId() && music.getTag().find("teach") == std::string::npos) {
            entries.push_back({id, songPicture(music.getTag()), holdsChartOf(user, music), "", music.getName()});
        }
    }
    return entries;
}

}  // namespace

std::vector<Collectible> collectionOf(const model::User& user, TOGGLEVIEW kind, const GameCache& cache) {
    switch (kind) {
        case TOGGLEVIEW_Portraits:
            return headImagesOf(user, *cache.getHeadImageCache());
        case TOGGLEVIEW_Scenes:
            return equipsOf(user, *cache.getEquipCache());
        // Any value besides the first two lands here, so a new kind needs a case of its own.
        default:
            return songsOf(user, *cache.getMusicCache());
    }
}
