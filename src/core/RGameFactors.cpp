/*
 * Reads three JSON files from the document directory and turns their entries into play modifiers
 * in the prop, equipment and head image stores. forEachEntry does the reading and skips entries
 * without an integer id, while the visitor passed to it decides how an entry becomes a factor.
 */
#include "base/Json.h"
#include "core/RGame.h"
#include "engine/files/FileUtils.h"
#include "net/stores/EquipCache.h"
#include "net/stores/GameCache.h"
#include "net/stores/HeadImageCache.h"
#include "net/stores/PropCache.h"
#include "play/modifiers/GameFactor.h"

namespace {

/// Visits the entries of a JSON array that have an id. A file that is missing or no array has none.
template <class Visitor>
void forEachEntry(const std::string& path, Visitor visit) {
    const base::JsonDocument document(engine::FileUtils::getInstance().readText(path));
    for (const base::Json entry : document.root()) {
        if (entry["id"].isInt()) {
            visit(entry["id"].asInt(), entry);
        }
    }
}

}  // namespace

void RGame::initGameFactors() {
    PropCache& props = *_gameCache->getPropCache();
    // Clearing comes before reading, so a second run replaces the factors instead of adding to
    // them. When the file is missing, the store is left without prop factors.
    props.clearPropsFactors();
    forEachEntry(_documentDir + "prop/props_game_factor.json",
                 [&](int id, base::Json entry) { props.addPropGameFactor(id, GameFactor::create(entry)); });

    EquipCache& equips = *_gameCache->getEquipCache();
    equips.clearEquipGameFactors();
    forEachEntry(_documentDir + "Equips/equip_effect.json",
                 [&](int id, base::Json entry) { equips.addEquipGameFactor(id, GameFactor::create(entry)); });

    HeadImageCache& headImages = *_gameCache->getHeadImageCache();
    headImages.clearHeadImagesGameFactor();
    forEachEntry(_documentDir + "HeadImage/headimage_effect.json", [&](int id, base::Json entry) {
        // One head image holds a factor for each quality, so an entry whose effects list has two
        // different qualities is added once, with two factors.
        HeadImageCache::FactorsByQuality factors;
        for (const base::Json effect : entry["effects"]) {
            factors.emplace(effect["quality"].asString(), GameFactor::create(effect));
        }
        headImages.addHeadImageGameFactor(id, std::move(factors));
    });
}
