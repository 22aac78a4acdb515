#include "ServerFixture.h"
#include "base/Files.h"
#include "server/storage/Database.h"

namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

using ServerLogin = ServerFixture;

TEST_F(ServerLogin, ANewPlayerHasWhatTheClientReliesOn) {
    EXPECT_EQ(client.game("POST /user/device/login", R"({"deviceCode" : "new"})").status, Status{110002});
    const model::User user = asNewPlayer();
    EXPECT_EQ(user.getLevel(), 1);
    EXPECT_THAT(user.getCurrentEquip(),
                testing::AllOf(testing::SizeIs(6), testing::IsSubsetOf(user.getUserEquipIds())));
    EXPECT_THAT(user.getLoginAward().getReceivedDays(), ElementsAre(1));
    EXPECT_GT(user.getRecoveryTime(), 0);
    for (const auto& gate : send("GET /stories").as<std::vector<model::StoryGate>>()) {
        for (const int song : gate.getMusics()) {
            EXPECT_TRUE(chart(song * 10 + 1).getUnlockFlag());
            EXPECT_FALSE(chart(song * 10 + 2).getUnlockFlag());
        }
    }

    send("POST /user/noviceGuide/record", R"({"GuidedPos":{"P0":0,"P1":3}})");
    const WireClient earlierSession = client;
    EXPECT_THAT(client.logInDevice().getNoviceGuideRecord(),
                ElementsAre(model::GuidePos("P0", 0), model::GuidePos("P1", 3)));
    send("GET /user/emails");
    EXPECT_EQ(earlierSession.game("GET /user/emails").status, Status::NotLoggedIn);
}

TEST_F(ServerLogin, AnAccountIsRegisteredAndThenGetsItsGameUser) {
    const auto registerAccount = [&](const std::string& name, const std::string& email) {
        return client
            .plain("POST /account/register",
                   R"({"account" : ")" + name + R"(", "password" :"open-sesame", "email" :")" + email + R"("})")
            .status;
    };
    const std::string name = "x'); DROP TABLE accounts;--";
    EXPECT_EQ(registerAccount(name, "x@example.com"), Status::Ok);
    EXPECT_EQ(registerAccount("ASTER", "y@example.com"), Status::AccountTaken);
    EXPECT_EQ(registerAccount("y", "x@example.com"), Status::EmailTaken);
    EXPECT_EQ(registerAccount("", "y@example.com"), Status::BadAccountData);
    EXPECT_EQ(client.plain("POST /account/register", "{").status, Status::UnreadableRequest);
    EXPECT_EQ(client.askForAccessToken(name, "wrong").status, Status::WrongPassword);
    EXPECT_EQ(client.askForAccessToken("nobody", "open-sesame").status, Status::WrongPassword);
    EXPECT_EQ(client.plain("POST /account/oauth/token?app_secret=0&app_key=" + setting("app_key"), "{}").status,
              Status::UnknownApp);

    const std::string access =
        client.askForAccessToken("x@example.com", "open-sesame").as<model::UserInfo>().getToken();
    const std::string body = R"({"accessToken" : ")" + access + R"(", "nickname" : "Wren"})";
    EXPECT_EQ(client.game("POST /user/tolmek/login", body).status, Status{110003});
    const int id = client.logInWith("POST /user/tolmek/register", body).getId();
    EXPECT_EQ(client.game("POST /user/tolmek/register", body).status, Status::AlreadyRegistered);
    EXPECT_EQ(client.logInWith("POST /user/tolmek/login", body).getId(), id);

    WireClient{local.address()}.registerDevice();
    local.stop();
    const std::string database = base::readFile(local.dataFolder() + "sorvane.db").value();
    ASSERT_THAT(database, testing::HasSubstr("Wren"));
    for (const std::string& secret : {std::string("open-sesame"), std::string("phone-of"), access, client.token}) {
        EXPECT_EQ(database.find(secret), std::string::npos) << secret;
    }
}

TEST_F(ServerLogin, AnAccountKeepsItsFiveNewestAccessTokensEachForThirtyDays) {
    const auto issue = [&] {
        return client.askForAccessToken(support::kSampleAccount, support::kSamplePassword)
            .as<model::UserInfo>()
            .getToken();
    };
    const auto loginStatus = [&](const std::string& access) {
        return client.game("POST /user/tolmek/login", R"({"accessToken":")" + access + R"(","deviceCode":"x"})").status;
    };
    const auto storedCount = [&] {
        server::Database database(local.dataFolder() + "sorvane.db");
        server::Statement row = database.query("SELECT count(*) FROM access_tokens");
        row.step();
        return row.integer(0);
    };
    std::vector<std::string> tokens;
    for (int count = 0; count < 7; ++count) {
        tokens.push_back(issue());
        local.advance(1h);
    }
    for (std::size_t index = 0; index < tokens.size(); ++index) {
        EXPECT_EQ(loginStatus(tokens[index]), index < 2 ? Status::AccountTokenRefused : Status::Ok) << index;
    }
    EXPECT_EQ(storedCount(), 5);

    // The oldest of those left was issued five hours before the newest.
    local.advance(24h * 30 - 5h - 1ms);
    EXPECT_EQ(loginStatus(tokens[2]), Status::Ok);
    local.advance(1ms);
    EXPECT_EQ(loginStatus(tokens[2]), Status::AccountTokenRefused);
    EXPECT_EQ(loginStatus(tokens[3]), Status::Ok);
    local.advance(5h);
    EXPECT_EQ(loginStatus(tokens.back()), Status::AccountTokenRefused);
    EXPECT_EQ(loginStatus(issue()), Status::Ok);
    EXPECT_EQ(storedCount(), 1) << "the expired ones are dropped";
}

TEST_F(ServerLogin, ARegistrationSentAgainAfterItsReplyWasLostIsASuccess) {
    const auto registerAccount = [&](const std::string& name, const std::string& password, const std::string& email) {
        return client
            .plain("POST /account/register",
                   R"({"account" : ")" + name + R"(", "password" :")" + password + R"(", "email" :")" + email + R"("})")
            .status;
    };
    EXPECT_EQ(registerAccount("fern", "dew drop", "fern@example.org"), Status::Ok);
    const struct {
        std::string name;
        std::string password;
        std::string email;
        Status status;
    } cases[] = {
        {"fern", "dew drop", "fern@example.org", Status::Ok},
        {"FERN", "dew drop", "Fern@Example.org", Status::Ok},
        {"fern", "dew drops", "fern@example.org", Status::AccountTaken},
        {"fern", "dew drop", "other@example.org", Status::AccountTaken},
        {"fern@example.org", "dew drop", "fern@example.org", Status::AccountTaken},
        {support::kSampleAccount, support::kSamplePassword, "fern@example.org", Status::AccountTaken},
        {"wren", "dew drop", "fern@example.org", Status::EmailTaken},
    };
    for (const auto& registration : cases) {
        EXPECT_EQ(registerAccount(registration.name, registration.password, registration.email), registration.status)
            << registration.name << " " << registration.password << " " << registration.email;
    }
    EXPECT_EQ(client.askForAccessToken("fern", "dew drop").status, Status::Ok);
    EXPECT_EQ(client.askForAccessToken("fern", "dew drops").status, Status::WrongPassword);
}

TEST_F(ServerLogin, TheReplyLacksTheFirstWeekAwardOfDaysOneToSix) {
    const model::User first = asNewPlayer();
    EXPECT_TRUE(first.getIsTodayFirstLogin() && first.getIsFirstWeekLogin());
    EXPECT_EQ(first.getContinuousLoginDays(), 1);
    EXPECT_EQ(first.getGold(), 3000 + 200);

    const model::User again = client.logInDevice();
    EXPECT_FALSE(again.getIsTodayFirstLogin());
    EXPECT_EQ(again.getGold(), 3000 + 200 + 500);

    for (int day = 2; day <= 8; ++day) {
        local.advance(24h);
        const model::User reply = client.logInDevice();
        EXPECT_EQ(reply.getIsFirstWeekLogin(), day <= 7);
        EXPECT_EQ(reply == stored(), day >= 7) << day;
    }
    EXPECT_EQ(stored().getBrokenChart(), 250 + (10 + 25) + (20 + 30 + 50 + 100));
}

TEST_F(ServerLogin, AMissedDayCanBeBoughtAndCompletesTheMonth) {
    asNewPlayer();
    for (int day = 2; day <= 28; ++day) {
        local.advance(24h);
        if (day != 6) {
            client.logInDevice();
        }
    }
    const model::User before = stored();
    send("POST /user/login/award/day/6");
    EXPECT_EQ(stored().getGold(), before.getGold() + 400 + 3000);
    EXPECT_EQ(stored().getBrokenChart(), before.getBrokenChart() - 2 + 100);
    EXPECT_TRUE(std::ranges::is_sorted(stored().getLoginAward().getReceivedDays()));

    local.advance(72h);
    EXPECT_THAT(client.logInDevice().getLoginAward().getReceivedDays(), ElementsAre(1));
}

TEST_F(ServerLogin, StaminaReturnsOnASteadyBeatUpToItsLimit) {
    asNewPlayer();
    const auto after = [&](std::chrono::milliseconds time) {
        local.advance(time);
        return send("GET /user/muscle/recoveryTime").as<model::RecoveryMuscleData>();
    };
    EXPECT_EQ(after(3min), model::RecoveryMuscleData(180'000, 20));
    change([](model::User& user) { user.setMuscle(0); });
    EXPECT_EQ(after(7min), model::RecoveryMuscleData(120'000, 2));
    EXPECT_EQ(after(2min), model::RecoveryMuscleData(180'000, 3));
    EXPECT_EQ(after(100h), model::RecoveryMuscleData(180'000, 10));
    EXPECT_EQ(after(-50h), model::RecoveryMuscleData(180'000, 10));
}

}  // namespace
