#pragma once

#include <string>

class RGame;
struct PlayNodes;

/// The sets of pictures and effects that the user's worn equipment names. A tag is empty where nothing is worn.
struct WornSets {
    /// Adds the atlases. The flower and the note set fall back to the plain ones; a missing skin is no skin.
    static WornSets load(const RGame& game);

    /// Dresses the lanes in the skin.
    void applySkin(const PlayNodes& nodes) const;

    std::string flowerTag;
    std::string skinTag;
    std::string noteTag;
    /// These two end in "/", and are empty where nothing is worn.
    std::string backgroundFolder;
    std::string particleFolder;
    std::string backgroundTag;
};
