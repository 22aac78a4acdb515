/*
 * Turns the user's current equipment into the tags and folders from which the play takes its
 * pictures. load() looks up each slot, adds the atlases to the shared frame cache and records
 * which sets it settled on. applySkin() relies on the skin tag found there, so it belongs after
 * load().
 */
#include "play/view/WornSets.h"

#include "base/Files.h"
#include "core/RGame.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/Lookup.h"
#include "net/stores/EquipCache.h"
#include "net/stores/GameCache.h"
#include "play/view/PlayNodes.h"
#include "scenes/helpers/Pictures.h"

using namespace engine;

namespace {

// The slot's number is the index into the worn list. A list of three entries has nothing for slot
// 3, and that, like an id the user does not own, gives an empty tag.
std::string wornTag(const RGame& game, EquipCache::EquipType slot) {
    const std::vector<int>& worn = game.getUser().getCurrentEquip();
    const auto owned = game.getGameCache()->getEquipCache()->getEquipsUserHas();
    const auto place = static_cast<std::size_t>(slot);
    const auto equip = place < worn.size() ? owned.find(worn[place]) : owned.end();
    return equip != owned.end() ? equip->second.getTag() : std::string();
}

std::string folderOfSet(const std::string& parent, const std::string& tag) {
    // The empty tag is caught before the join, which would otherwise be given a bare "/". A join
    // that yields nothing also ends as an empty folder.
    return tag.empty() ? std::string() : base::joinInside(documentPath(parent), tag + "/").value_or("");
}

/// Adds the atlas of the set, or else of the fallback, and returns the tag of the one it took.
std::string addSet(const std::string& folderName, const std::string& tag, const std::string& fallbackTag) {
    const std::string folder = documentPath(folderName);
    const std::optional<std::string> path = base::joinInside(folder, tag + ".plist");
    if (path && base::isFile(*path)) {
        SpriteFrameCache::getInstance().addAtlas(*path);
        return tag;
    }
    if (!fallbackTag.empty()) {
        // The returned tag is the one whose atlas was added, so callers must use it and not the
        // worn tag.
        SpriteFrameCache::getInstance().addAtlas(folder + fallbackTag + ".plist");
    }
    return fallbackTag;
}

}  // namespace

WornSets WornSets::load(const RGame& game) {
    SpriteFrameCache::getInstance().addAtlas(documentPath("MusicPlayer/style.plist"));

    WornSets sets;
    sets.flowerTag = addSet("MusicPlayer/flower/", wornTag(game, EquipCache::EquipType_Flower), "flower_0");
    // With no fallback, a missing skin adds no atlas and leaves the tag empty, which makes
    // applySkin() do nothing.
    sets.skinTag = addSet("MusicPlayer/skin/", wornTag(game, EquipCache::EquipType_Skin), "");
    sets.noteTag = addSet("MusicPlayer/note/", wornTag(game, EquipCache::EquipType_Note), "note");
    sets.backgroundTag = wornTag(game, EquipCache::EquipType_GameBack);
    sets.backgroundFolder = folderOfSet("MusicPlayer/background/", sets.backgroundTag);
    sets.particleFolder = folderOfSet("MusicPlayer/particle/", wornTag(game, EquipCache::EquipType_LightEffect));
    return sets;
}

void WornSets::applySkin(const PlayNodes& nodes) const {
    if (skinTag.empty()) {
        return;
    }
    auto* lanes = child<ImageView>(nodes.stage, "guidao");
    // The anchor in points depends on the size of the lanes, which the new texture may change, so
    // it is read before the load. Both balls then shift by the difference: from 300 to 320 moves
    // them 20 to the right.
    const float anchorBefore = lanes->getAnchorPointInPoints().x;
    lanes->loadTexture(skinTag + "/skin.png");
    for (const char* name : {"note_left_back", "note_right_back"}) {
        auto* ball = child<ImageView>(nodes.laneFoot, name);
        ball->setPositionX(ball->getPositionX() + lanes->getAnchorPointInPoints().x - anchorBefore);
        ball->loadTexture(skinTag + "/skin_ball.png");
    }
}
