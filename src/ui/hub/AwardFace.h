#pragma once

#include <optional>
#include <string>

#include "core/text/MultiLanguage.h"
#include "model/RecordsFwd.h"

namespace engine {
class ImageView;
}

/// How the reward window shows one part of an award.
struct AwardFace {
    std::string name;
    std::string picture;
    /// None for what is owned only once.
    std::optional<int> count;
    /// Only entries of a catalogue have one; their pictures are files, twice as large as they are shown.
    std::optional<std::string> description;
    bool isPiece = false;
};

/// The first part that is not empty. An empty award has a blank face.
AwardFace faceOfAward(const model::Award& award);

/// Shows a picture at its own size, or at half of it when it is a catalogue's.
void showAwardPicture(engine::ImageView* view, const std::string& picture, bool isFromCatalogue);

/// As in "500 Gold".
std::string amountWithUnit(int amount, MultiLanguage::EDescriptionType unit);
