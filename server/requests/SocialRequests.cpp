/*
 * Lets players see each other, become friends, send gifts and compare themselves on ranking
 * boards. Another player is loaded as a separate copy, and a handler that changes him must save
 * him itself, since only call.player is saved after the handler. A gift passes through three
 * lists: the sender's donates, the receiver's notReceive and, once claimed, his received list. The
 * boards load all users and sort them anew for each request.
 */
#include <set>

#include "server/Lists.h"
#include "server/requests/Routes.h"

namespace server {
namespace {

constexpr std::size_t kWorldTopSize = 50;

/// What other players may see of a user.
model::User profileOf(const model::User& user) {
    // Starts from an empty user and copies what may be shown. Anything not named here, such as
    // gold or the friend list, keeps its default value, so a new member stays hidden until it is
    // added.
    model::User profile;
    profile.setId(user.getId()).setNickname(user.getNickname()).setLevel(user.getLevel());
    profile.setExperience(user.getExperience()).setPower(user.getPower());
    profile.setCurrentChallengeGate(user.getCurrentChallengeGate());
    profile.setVipLevel(user.getVipLevel()).setIsSuper(user.getIsSuper()).setProps(user.getProps());
    profile.setCurrentHeadImage(user.getCurrentHeadImage()).setUserHeadImages(user.getUserHeadImages());
    profile.setCurrentEquip(user.getCurrentEquip()).setUserEquipIds(user.getUserEquipIds());
    return profile.setUserAlbums(user.getUserAlbums()).setUserSchemeRelations(user.getUserSchemeRelations());
}

Reply profiles(Call& call) {
    const auto ids = RecordUtil::fromJSON<std::vector<int>>(call.body);
    std::vector<model::User> users;
    // The set drops repeated ids, so each player is loaded once. The profiles come in ascending
    // order of id, not in the order asked for.
    for (const int id : std::set(ids.begin(), ids.end())) {
        users.push_back(profileOf(call.players.load(id).user));
    }
    return replyWith(users);
}

Player otherPlayer(const Call& call) {
    // Loading the player's own id would give a second copy of him beside call.player, and saving
    // both would let one overwrite the other's changes.
    require(call.numbers[0] != call.player.user.getId(), Status::OwnId);
    return call.players.load(call.numbers[0]);
}

/// Friendship is mutual at once. Adding a friend again succeeds, because his client has not heard of it.
Reply addFriend(Call& call) {
    Player other = otherPlayer(call);
    // Both lists are changed, each without repeating an id, so a second request leaves them as
    // they are.
    addOnce(call.player.user.getUserFriendsMutable().getFriendsMutable(), other.user.getId());
    addOnce(other.user.getUserFriendsMutable().getFriendsMutable(), call.player.user.getId());
    call.players.save(other);
    return replyWith(profileOf(other.user));
}

Reply gifts(Call& call) {
    return replyWith(call.player.user.getUserFriends());
}

Reply sendGift(Call& call) {
    Player other = otherPlayer(call);
    model::Friends& friends = call.player.user.getUserFriendsMutable();
    require(contains(friends.getFriends(), other.user.getId()), Status::NotFriends);
    // One gift to each friend, for as long as his id stands in donates.
    require(!contains(friends.getDonates(), other.user.getId()), Status::AlreadyGiven);
    friends.getDonatesMutable().push_back(other.user.getId());
    // A gift from the same sender that still waits to be claimed is not doubled.
    addOnce(other.user.getUserFriendsMutable().getNotReceiveMutable(), call.player.user.getId());
    call.players.save(other);
    return {};
}

Reply receiveGift(Call& call) {
    model::Friends& friends = call.player.user.getUserFriendsMutable();
    // Erasing the id is both the test and the claim: when nothing was removed there was no gift,
    // and a repeated request ends here. One gift is worth one stamina.
    require(std::erase(friends.getNotReceiveMutable(), call.numbers[0]) > 0, Status::NothingToClaim);
    friends.getReceivedMutable().push_back(call.numbers[0]);
    ++call.player.user.getMuscleMutable();
    return {};
}

template <typename Entry>
struct Board {
    std::vector<Entry> world;
    /// The player is among them.
    std::vector<Entry> friends;
    /// From 1; 0 when he is not on the board.
    int ownPlace = 0;
};

/// Ranks the users by a value, the older player first among equals.
template <typename Entry>
Board<Entry> rank(std::vector<model::User> users, const model::User& viewer, const auto& valueOf, const auto& entryOf) {
    // The sort must be stable, as users with equal values keep the order in which they were passed
    // in. std::invoke lets the value be a member function or a lambda.
    std::stable_sort(users.begin(), users.end(), [&](const model::User& first, const model::User& second) {
        return std::invoke(valueOf, first) > std::invoke(valueOf, second);
    });
    Board<Entry> board;
    int place = 0;
    for (const model::User& user : users) {
        ++place;
        // Only the world list is cut at 50, while the counting goes on: a player in place 73 is
        // missing from it but still gets ownPlace 73. Equal values get places of their own, one
        // after the other.
        if (board.world.size() < kWorldTopSize) {
            board.world.push_back(std::invoke(entryOf, user));
        }
        if (user.getId() == viewer.getId()) {
            board.ownPlace = place;
        }
        if (user.getId() == viewer.getId() || contains(viewer.getUserFriends().getFriends(), user.getId())) {
            board.friends.push_back(std::invoke(entryOf, user));
        }
    }
    return board;
}

// The value to rank by is a template argument, so each board is a plain function that fits the
// handler pointer of a Route. The entries are the users' ids.
template <auto kValueOf>
Reply playerBoard(Call& call) {
    const auto board = rank<int>(call.players.allUsers(), call.player.user, kValueOf, &model::User::getId);
    return replyWith(model::RankingB(0, model::WorldRankingB(board.ownPlace, board.world), board.friends));
}

Reply chartBoard(Call& call) {
    const int chartId = lookUp(call.catalogues.charts, call.numbers[0]).getId();
    const auto entryOf = [&](const model::User& user) {
        const auto* best = findBy(user.getUserSchemeRelations(), &model::SchemeScore::getSchemeId, chartId);
        return best == nullptr ? model::RankingItemA()
                               : model::RankingItemA(user.getId(), best->getHonour(), best->getMultipleScore(),
                                                     best->getProfessionScore(), {});
    };
    // Reads the score from the entry itself, so the order of the board and the scores shown on it
    // cannot differ.
    const auto scoreOf = [&](const model::User& user) { return entryOf(user).getScore(); };
    std::vector<model::User> users = call.players.allUsers();
    // Done before ranking, so that places count only users with a score on this chart. A player
    // without one gets ownPlace 0.
    std::erase_if(users, [&](const model::User& user) { return scoreOf(user) == 0; });
    const auto board = rank<model::RankingItemA>(std::move(users), call.player.user, scoreOf, entryOf);
    return replyWith(model::RankingA(chartId, model::WorldRankingA(board.ownPlace, board.world), board.friends));
}

}  // namespace

// Sending and receiving a gift share one pattern and differ only in the method. Receiving is a
// GET, yet it changes the player.
std::vector<Route> socialRoutes() {
    return {
        {"POST", "/user/users", profiles},
        {"POST", "/user/friend/#", addFriend},
        {"GET", "/user/friends/donation", gifts},
        {"POST", "/user/friend/#/donation", sendGift},
        {"GET", "/user/friend/#/donation", receiveGift},
        {"GET", "/power/all/rankLists", playerBoard<&model::User::getPower>},
        {"GET", "/level/all/rankLists", playerBoard<&model::User::getLevel>},
        {"GET", "/challengeGate/all/rankLists", playerBoard<&model::User::getCurrentChallengeGate>},
        {"GET", "/scheme/#/rankLists", chartBoard},
    };
}

}  // namespace server
