/*
 * Flattens the client's stores into one map of named strings and compares two such maps. The map
 * passes through addUser, addFriends, addItems and addCharts in turn, which write under names of
 * their own, and differences then walks the names of both maps. Both sides are built by the same
 * code, so the values only need to be formatted alike and are never parsed back. Taking the
 * holdings also changes the client, whose music store loses its trial charts.
 */
#include "support/Holdings.h"

#include <algorithm>

#include "core/RGame.h"
#include "core/util/StrTool.h"
#include "net/stores/AlbumCache.h"
#include "net/stores/FriendCache.h"
#include "net/stores/GameCache.h"
#include "net/stores/GiftBagCache.h"
#include "net/stores/MusicCache.h"
#include "net/stores/PieceCache.h"
#include "net/stores/PropCache.h"

namespace support {
namespace {

// Makes the order of ids irrelevant: {3, 1} and {1, 3} give the same text. The list is taken by
// value, so the caller's own keeps its order.
std::string sorted(std::vector<int> ids) {
    std::sort(ids.begin(), ids.end());
    return StrTool::toJsonString(ids);
}

void addUser(Holdings& held, const model::User& user) {
    const std::map<std::string, int> numbers = {
        {"level", user.getLevel()},
        {"experience", user.getExperience()},
        {"gold", user.getGold()},
        {"brokenChart", user.getBrokenChart()},
        {"muscle", user.getMuscle()},
        {"worn head image", user.getCurrentHeadImage()},
        {"story gate", user.getCurrentStoryGate()},
        {"challenge gate", user.getCurrentChallengeGate()},
        {"VIP level", user.getVipLevel()},
        {"days in a row", user.getContinuousLoginDays()},
        {"month card", user.getIsSuper() ? 1 : 0},
        {"month card award taken", user.getIsReceiveSuperAward() ? 1 : 0},
    };
    for (const auto& [name, number] : numbers) {
        held[name] = std::to_string(number);
    }
    // Rounded to two decimals, so 1.001 and 1.004 both read "1.00" and don't count as a
    // difference.
    held["power"] = StrTool::sprintf("%.2f", user.getPower());
    held["VIP points"] = StrTool::sprintf("%.2f", user.getTotalReceipt());
    // Not sorted, unlike the owned equipment, so a change of order alone shows as a difference.
    held["worn equipment"] = StrTool::toJsonString(user.getCurrentEquip());
    held["equipment"] = sorted(user.getUserEquipIds());
    held["sign-in days"] = sorted(user.getLoginAward().getReceivedDays());
    for (const model::UserHeadImage& image : user.getUserHeadImages()) {
        // Appends, so a second entry with the same id adds to the text instead of replacing the
        // first.
        held["head image " + std::to_string(image.getHeadImageId())] += image.getHeadImageQuality();
    }
}

void addFriends(Holdings& held, FriendCache& friends) {
    std::vector<int> given = friends.getFriendsId();
    held["friends"] = sorted(given);
    // Narrows the full friend list, already written above, to those who were sent a gift.
    std::erase_if(given, [&](int id) { return !friends.isDonated(id); });
    held["gifts sent"] = sorted(given);
    held["gifts waiting"] = sorted(*friends.getNotFriendReceived());
    held["gifts received"] = sorted(*friends.getFriendReceived());
}

void addItems(Holdings& held, GameCache& stores) {
    held["albums"] = sorted(*stores.getAlbumCache()->getUserAlbums());
    held["gift packs"] = sorted(stores.getGiftBagCahce()->getUserHas());
    for (const auto& [id, prop] : *stores.getPropCache()->getUserProps()) {
        // A used-up prop may stay in the store with a count of 0. Skipping it makes it equal to a
        // prop that is absent. The pieces below follow the same rule.
        if (prop.getCount() != 0) {
            held["prop " + std::to_string(id)] = std::to_string(prop.getCount());
        }
    }
    for (const auto& [type, pieces] : *stores.getPieceCache()->getAllPieces()) {
        for (const auto& [id, piece] : pieces) {
            if (piece.getPieceNumber() != 0) {
                held[StrTool::sprintf("pieces %d of type %d", id, type)] = std::to_string(piece.getPieceNumber());
            }
        }
    }
}

void addCharts(Holdings& held, MusicCache& songs) {
    // Has to come before the loop, which would otherwise list the trial charts too.
    songs.delStudySchemes();
    for (const auto& [id, best] : *songs.getSchemeScores()) {
        held["chart " + std::to_string(id)] = StrTool::sprintf(
            "%s, score %d, accuracy %.2f, grade %d, honour %d", best.getUnlockFlag() ? "open" : "locked",
            best.getMultipleScore(), best.getProfessionScore(), best.getEvaluation(), best.getHonour());
    }
}

// Gives a missing name a readable value, as in "prop 5: 2 in the client, none on the server".
std::string valueOf(const Holdings& held, const std::string& name) {
    return held.contains(name) ? held.at(name) : "none";
}

}  // namespace

Holdings holdingsOf(RGame& game) {
    GameCache& stores = *game.getGameCache();
    Holdings held;
    addUser(held, game.getUser());
    addFriends(held, *stores.getFriendCache());
    addItems(held, stores);
    addCharts(held, *stores.getMusicCache());
    return held;
}

std::vector<std::string> differences(const Holdings& client, const Holdings& server) {
    Holdings everything = client;
    // Adds only the names that the client lacks. The values don't matter here, as the loop looks
    // up both sides by name.
    everything.insert(server.begin(), server.end());
    std::vector<std::string> lines;
    for (const auto& [name, value] : everything) {
        if (valueOf(client, name) != valueOf(server, name)) {
            lines.push_back(name + ": " + valueOf(client, name) + " in the client, " + valueOf(server, name) +
                            " on the server");
        }
    }
    return lines;
}

}  // namespace support
