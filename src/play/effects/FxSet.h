#pragma once

#include <array>
#include <map>

#include "engine/render/Texture.h"
#include "play/effects/FxInfo.h"

/// The effects of one particle set, by name. A set that was not loaded has none.
class FxSet {
public:
    static constexpr std::array<std::string_view, 19> kEffectNames{"free_click_screen",
                                                                   "bottom_click_blue",
                                                                   "bottom_click_red",
                                                                   "bottom_click_green",
                                                                   "bottom_click_purple",
                                                                   "bottom_long_touching_blue",
                                                                   "bottom_long_touching_red",
                                                                   "bottom_long_touching_yellow",
                                                                   "screen_blue_click",
                                                                   "screen_blue_long_touching",
                                                                   "screen_blue_long_end",
                                                                   "screen_red_click",
                                                                   "screen_red_long_touching",
                                                                   "screen_red_long_end",
                                                                   "screen_yellow_long_touching",
                                                                   "screen_yellow_long_end",
                                                                   "screen_purple_click",
                                                                   "screen_green_click",
                                                                   "fever_bottom"};

    /// Adds the particle atlas and the tails' picture, and reads the set's "config.json". `documentDir` ends in "/".
    /// What fails is logged and left out.
    static FxSet load(const std::string& documentDir, const std::string& configPath);

    /// Empty when the set lacks that effect.
    std::shared_ptr<FxInfo> find(std::string_view name) const;
    /// How many screen effects of one side may be alive at once.
    int getLimit() const { return _limit; }

private:
    std::map<std::string_view, std::shared_ptr<FxInfo>> _effects;
    /// Loaded with the set, so that it is ready before the first tap calls for it.
    engine::Ref<engine::Texture> _tailPicture;
    int _limit = 1;
};
