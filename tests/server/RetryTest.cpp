#include "ServerFixture.h"

namespace {

using namespace std::chrono_literals;

using ServerRetry = ServerFixture;

int propCount(const model::User& user, int propId) {
    const auto* prop = server::findBy(user.getUserProps(), &model::UserProp::getId, propId);
    return prop != nullptr ? prop->getCount() : 0;
}

TEST_F(ServerRetry, ARequestSentAgainWithItsIdIsAnsweredAndAppliedOnce) {
    asNewPlayer();
    const model::User before = stored();
    client.requestId = "buy a clover";
    send("POST /user/goods/401");
    const model::User paid = stored();
    EXPECT_LT(paid.getGold(), before.getGold());
    EXPECT_EQ(propCount(paid, 1), propCount(before, 1) + 1);
    send("POST /user/goods/401");
    local.stop();
    local.start();
    send("POST /user/goods/401");
    EXPECT_TRUE(stored() == paid);

    client.requestId = "buy another";
    send("POST /user/goods/401");
    EXPECT_EQ(propCount(stored(), 1), propCount(paid, 1) + 1);

    // The ids are forgotten after a day, when no client sends its request any more.
    local.advance(25h);
    const int gold = stored().getGold();
    send("POST /user/goods/401");
    EXPECT_LT(stored().getGold(), gold);
}

TEST_F(ServerRetry, AnotherPlayersRequestWithTheSameIdIsHisOwn) {
    client.requestId = "the same";
    const model::User robin = client.registerDevice("Robin");
    const std::string robinsToken = client.token;
    EXPECT_TRUE(client.registerDevice("Robin") == robin) << "a lost reply to a registration is given again";
    EXPECT_EQ(client.token, robinsToken);
    const model::User wren = client.registerDevice("Wren");
    EXPECT_NE(wren.getId(), robin.getId());

    send("POST /user/goods/401");
    const int wrensGold = local.user(wren.getId()).getGold();
    client.token = robinsToken;
    send("POST /user/goods/401");
    EXPECT_EQ(local.user(robin.getId()).getGold(), wrensGold);
}

TEST_F(ServerRetry, ARefusedRequestIsAnsweredAnewWhenItIsSentAgain) {
    asNewPlayer();
    change([](model::User& user) { user.setGold(0); });
    client.requestId = "too dear";
    EXPECT_EQ(client.game("POST /user/goods/401").status, Status::NotEnoughGold);
    change([](model::User& user) { user.setGold(1000); });
    send("POST /user/goods/401");
    EXPECT_LT(stored().getGold(), 1000);
}

}  // namespace
