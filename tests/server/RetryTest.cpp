#include "ServerFixture.h"
#include "server/storage/Database.h"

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
    EXPECT_TRUE(client.registerDevice("Robin") == robin) << "a lost reply to a registration is given again";
    const std::string robinsToken = client.token;
    const model::User wren = client.registerDevice("Wren");
    EXPECT_NE(wren.getId(), robin.getId());

    send("POST /user/goods/401");
    const int wrensGold = local.user(wren.getId()).getGold();
    client.token = robinsToken;
    send("POST /user/goods/401");
    EXPECT_EQ(local.user(robin.getId()).getGold(), wrensGold);
}

TEST_F(ServerRetry, ALoginSentAgainGetsAFreshTokenAndTheDataHoldsNone) {
    ASSERT_EQ(client
                  .plain("POST /account/register",
                         R"({"account" : "fern", "password" :"dew drop", "email" :"fern@example.org"})")
                  .status,
              Status::Ok);
    const auto accessTokenOf = [&](const std::string& account, const std::string& password) {
        return client.askForAccessToken(account, password).as<model::UserInfo>().getToken();
    };
    const std::string fern = accessTokenOf("fern", "dew drop");
    const std::string aster = accessTokenOf(support::kSampleAccount, support::kSamplePassword);
    const struct {
        std::string request;
        std::string body;
        bool isNewDay = false;
    } logins[] = {
        {"POST /user/device/register", R"({"deviceCode" : "phone-of-Robin", "nickname" : "Robin"})"},
        {"POST /user/device/login", R"({"deviceCode" : "phone-of-Robin"})", true},
        {"POST /user/tolmek/register", R"({"accessToken" : ")" + fern + R"(", "nickname" : "Fern"})"},
        {"POST /user/tolmek/login", R"({"accessToken":")" + aster + R"(","deviceCode":"x"})"},
    };
    std::vector<std::string> tokens = {fern, aster};
    for (const auto& login : logins) {
        if (login.isNewDay) {
            local.advance(24h);
        }
        client.requestId = "log in by " + login.request;
        const model::User first = client.logInWith(login.request, login.body);
        const model::User booked = local.user(first.getId());
        tokens.push_back(client.token);
        const model::User again = client.logInWith(login.request, login.body);
        EXPECT_TRUE(again == first) << login.request << " shows what its lost reply showed";
        if (login.isNewDay) {
            EXPECT_TRUE(again.getIsTodayFirstLogin()) << "the day's sign-in";
        }
        EXPECT_TRUE(local.user(first.getId()) == booked) << login.request << " was booked once";
        EXPECT_NE(client.token, tokens.back()) << login.request;
        tokens.push_back(client.token);
        client.requestId.clear();
        EXPECT_EQ(client.game("GET /user/muscle/recoveryTime").status, Status::Ok) << login.request;
    }

    const std::string database = databaseBytes();
    ASSERT_THAT(database, testing::HasSubstr("Fern"));
    for (const std::string& token : tokens) {
        EXPECT_EQ(database.find(token), std::string::npos) << token;
    }
}

TEST_F(ServerRetry, TheTokensThatAnEarlierServerKeptInLoginsRepliesAreForgotten) {
    asNewPlayer();
    const std::string path = local.dataFolder() + "sorvane.db";
    const auto keptLogins = [&] {
        server::Database database(path);
        server::Statement row = database.query("SELECT count(*) FROM replies WHERE player_id = 0");
        row.step();
        return row.integer(0);
    };
    local.stop();
    {
        server::Database database(path);
        database.run("PRAGMA user_version = 0");
        database.run("INSERT INTO replies VALUES (0, 'a login', ?, 0, ?)", local.nowMs(),
                     R"({"token" : ")" + client.token + R"("})");
    }
    ASSERT_EQ(keptLogins(), 1);
    local.start();
    local.stop();
    EXPECT_EQ(keptLogins(), 0);
    local.start();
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
