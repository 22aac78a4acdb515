/*
 * Lets players befriend each other, exchange gifts and appear on the ranking boards of a local
 * server. Gifts need a second client with its own token, while the boards are filled by the
 * content's players.
 */
#include "ServerFixture.h"

namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

using ServerSocial = ServerFixture;

TEST_F(ServerSocial, FriendsExchangeOneGiftADay) {
    const int stamina = asNewPlayer().getMuscle();
    WireClient other{local.address()};
    const int otherId = other.registerDevice("Wren").getId();
    const auto profile = send("POST /user/friend/" + std::to_string(otherId)).as<model::User>();
    EXPECT_EQ(profile.getNickname(), "Wren");
    EXPECT_TRUE(profile.hasUserEquipIds() && profile.hasUserHeadImages() && profile.hasUserSchemeRelations());
    // A friend's profile shows his collection but not his gold.
    EXPECT_FALSE(profile.hasGold());

    const std::string giveGift = "POST /user/friend/" + std::to_string(userId) + "/donation";
    EXPECT_EQ(other.game(giveGift).status, Status::Ok);
    EXPECT_THAT(send("GET /user/friends/donation").as<model::Friends>().getNotReceive(), ElementsAre(otherId));
    // Although a GET, this collects the gift and adds one stamina.
    send("GET /user/friend/" + std::to_string(otherId) + "/donation");
    EXPECT_EQ(stored().getMuscle(), stamina + 1);

    // A day later the same friend may give again.
    local.advance(24h);
    other.logInDevice("Wren");
    EXPECT_EQ(other.game(giveGift).status, Status::Ok);
}

TEST_F(ServerSocial, BoardsAreInOrderAndHoldThePlayerAmongHisFriends) {
    asNewPlayer();
    send("POST /user/friend/10003");
    // Level 23 puts the player third in the world and ahead of his friend. On the other two
    // boards, which the level does not move, he stays behind him.
    change([](model::User& user) { user.setLevel(23); });
    const auto levels = send("GET /level/all/rankLists").as<model::RankingB>();
    EXPECT_THAT(levels.getFriends(), ElementsAre(userId, 10003));
    EXPECT_EQ(levels.getWorld().getTop().size(), 14U);
    EXPECT_EQ(levels.getWorld().getTop().at(2), userId);
    for (const char* request : {"GET /power/all/rankLists", "GET /challengeGate/all/rankLists"}) {
        EXPECT_THAT(send(request).as<model::RankingB>().getFriends(), ElementsAre(10003, userId));
    }

    const auto chartTop = [&] { return send("GET /scheme/11/rankLists").as<model::RankingA>().getWorld().getTop(); };
    EXPECT_EQ(chartTop().size(), 13U);
    send("POST /user/free/scheme/11/start", "[]");
    // The score is high enough to take first place, so the top entry must be this very result.
    send("POST /user/free/scheme/result", songResult(11, 5, 9'000'000, 99.5F));
    EXPECT_EQ(chartTop().at(0), model::RankingItemA(userId, 5, 9'000'000, 99.5F, {}));
}

}  // namespace
