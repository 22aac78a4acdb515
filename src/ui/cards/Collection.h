#pragma once

#include <string>
#include <vector>

#include "model/RecordsFwd.h"

class GameCache;

/// The kinds of things that a user card shows, in the order of its page buttons.
enum TOGGLEVIEW : int { TOGGLEVIEW_Portraits = 0, TOGGLEVIEW_Scenes = 1, TOGGLEVIEW_Musics = 2 };
inline constexpr int kToggleViewCount = 3;

/// One thing that can be collected, as a certain player has it or lacks it.
struct Collectible {
    int id = 0;
    std::string picture;
    bool owned = false;
    /// Of a head image or an equipment. An owned head image has the quality that it was raised to.
    std::string quality;
    /// Of a song.
    std::string name;
};

/// The whole catalogue of a kind but the guide's head image, the hit sounds and the teaching songs.
std::vector<Collectible> collectionOf(const model::User& user, TOGGLEVIEW kind, const GameCache& cache);
