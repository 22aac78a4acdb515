/*
 * Loads a particle set's shared pictures and its named effects, and looks the effects up by name.
 * An unreadable config or unusable folder yields an empty set, while a single broken effect costs
 * only itself.
 */
#include "play/effects/FxSet.h"

#include <algorithm>

#include "base/Files.h"
#include "base/Log.h"
#include "engine/files/FileUtils.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "play/effects/particles/Particle.h"

FxSet FxSet::load(const std::string& documentDir, const std::string& configPath) {
    engine::SpriteFrameCache::getInstance().addAtlas(documentDir + "MusicPlayer/particle/particle.plist");
    const auto text = engine::FileUtils::getInstance().read(configPath);
    if (!text) {
        base::log("%s, json file %s not exist!", "loadFx", configPath.c_str());
        return {};
    }
    const base::JsonDocument document(*text);
    const base::Json config = document.root();
    const auto folder = base::joinInside(documentDir, config["dir"].asStringView());
    if (!config["dir"].isString() || !folder) {
        base::log("the particle set %s names no usable \"dir\"", configPath.c_str());
        return {};
    }

    FxSet set;
    set._tailPicture = engine::TextureCache::getInstance().load(Particle::kTailPicture);
    // A negative limit becomes 0.
    set._limit = std::max(0, config["limit_fx_num"].asInt(set._limit));
    // The map's keys are views into these static names, not into the JSON text, so they stay valid
    // after the document is gone.
    for (const std::string_view name : kEffectNames) {
        // A failed effect is stored as null, so find gives the same answer for it as for an
        // unknown name.
        set._effects[name] = FxInfo::create(*folder, config[name]);
    }
    return set;
}

std::shared_ptr<FxInfo> FxSet::find(std::string_view name) const {
    const auto found = _effects.find(name);
    return found == _effects.end() ? nullptr : found->second;
}
