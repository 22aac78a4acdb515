#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/Enums.h"
#include "model/RecordsFwd.h"

class GameCache;

/// What is told about a head image or a piece of equipment, as the catalogue has it.
struct ItemDescription {
    std::string name;
    std::string quality;
    /// Empty for what cannot be raised.
    std::string nextQuality;
    std::string effect;
    std::string nextEffect;
    std::string story;
    std::vector<std::string> sources;
    std::string picture;
};

/// A head image is described at the quality at which the player owns it. Nothing for other kinds and unknown ids.
std::optional<ItemDescription> describeItem(int id, GoodsType type, const GameCache& cache);

/// Empty when the head image has no text for that quality.
std::string effectAtQuality(const model::HeadImage& headImage, const std::string& quality);

/// Turns the markers "$N", "$Q" and "$" of equipment and head-image texts into line breaks.
std::string withMarkedLineBreaks(std::string_view text);
