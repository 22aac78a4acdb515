#pragma once

#include <gmock/gmock.h>

#include "model/UserRecords.h"
#include "net/stores/GameCache.h"
#include "net/stores/MusicCache.h"

namespace support {

/// The stores without a game around them. The player has id 1; song 1 has the charts 10 to 13, easy to master, and
/// song 2 has only 20 and 21.
class StoresTest : public testing::Test {
protected:
    StoresTest() { musics.setMusics({song(1, {10, 11, 12, 13}), song(2, {20, 21, 0})}); }

    static model::Music song(int id, const std::vector<int>& schemeIds) {
        std::vector<model::Scheme> schemes;
        for (const int schemeId : schemeIds) {
            schemes.push_back(model::Scheme().setId(schemeId).setDifficulty(static_cast<int>(schemes.size())));
        }
        return model::Music().setId(id).setSchemes(schemes);
    }

    /// For each chart that the player has a record of, whether it is unlocked.
    using Locks = IdMap<bool>;
    Locks unlocked() const {
        Locks flags;
        for (const auto& [schemeId, score] : *musics.getSchemeScores()) {
            flags[schemeId] = score.getUnlockFlag();
        }
        return flags;
    }

    model::User player = model::User().setId(1);
    GameCache cache{player};
    MusicCache& musics = *cache.getMusicCache();
};

}  // namespace support
