/*
 * Sends requests to a local server twice under one request id, as a client does whose reply was
 * lost, and checks that the second copy changes nothing more. Purchases come first, then logins,
 * where the repeat shows the same player but carries a fresh token. The id stays in the client
 * between calls, so a test sets or clears it before the request it is meant for. Comparing whole
 * player records before and after a repeat shows whether anything was booked twice. The token
 * tests also read the database files as raw bytes, to show that no token stands in them.
 */
#include <filesystem>

#include "ServerFixture.h"
#include "server/storage/AccountStore.h"
#include "server/storage/Database.h"

namespace {

using namespace std::chrono_literals;

using ServerRetry = ServerFixture;

// A player without a record of the prop counts as having 0, so the difference of two counts is
// also right for a first purchase.
int propCount(const model::User& user, int propId) {
    const auto* prop = server::findBy(user.getUserProps(), &model::UserProp::getId, propId);
    return prop != nullptr ? prop->getCount() : 0;
}

TEST_F(ServerRetry, ARequestSentAgainWithItsIdIsAnsweredAndAppliedOnce) {
    asNewPlayer();
    const model::User before = stored();
    // All three purchases up to the next change of the id are sent under this one.
    client.requestId = "buy a clover";
    send("POST /user/goods/401");
    const model::User paid = stored();
    EXPECT_LT(paid.getGold(), before.getGold());
    EXPECT_EQ(propCount(paid, 1), propCount(before, 1) + 1);
    send("POST /user/goods/401");
    // The restart between the second and the third try shows that the answer outlives the process
    // and is not just held in memory.
    local.stop();
    local.start();
    send("POST /user/goods/401");
    EXPECT_TRUE(stored() == paid);

    // The same purchase under a new id is a new purchase, so the check above did not pass merely
    // because buying twice is impossible.
    client.requestId = "buy another";
    send("POST /user/goods/401");
    EXPECT_EQ(propCount(stored(), 1), propCount(paid, 1) + 1);

    // The ids are forgotten after a day, when no client sends its request any more.
    local.advance(25h);
    // The id is still the one of the purchase before, but 25 hours on it is unknown again and the
    // player pays once more.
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

    // The client holds Wren's token since the last registration, so this purchase is hers.
    send("POST /user/goods/401");
    const int wrensGold = local.user(wren.getId()).getGold();
    client.token = robinsToken;
    send("POST /user/goods/401");
    // Both are new players who start alike and buy the same goods once, so their gold must match.
    // Had Robin been given Wren's kept answer, he would not have paid and would have more.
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
    // The rows run in order: the device login needs the device that the row before registered. Its
    // `isNewDay` moves the clock on by a day first, so that the login is the first of its day and
    // the repeat has a sign-in to show again.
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
        // Taken between the two tries, so that the comparison below shows only what the second one
        // changed.
        const model::User booked = local.user(first.getId());
        // The second login overwrites the client's token, so the first one is put aside here,
        // where the check for a fresh token finds it as the last element.
        tokens.push_back(client.token);
        const model::User again = client.logInWith(login.request, login.body);
        EXPECT_TRUE(again == first) << login.request << " shows what its lost reply showed";
        if (login.isNewDay) {
            EXPECT_TRUE(again.getIsTodayFirstLogin()) << "the day's sign-in";
        }
        EXPECT_TRUE(local.user(first.getId()) == booked) << login.request << " was booked once";
        EXPECT_NE(client.token, tokens.back()) << login.request;
        tokens.push_back(client.token);
        // The next request is an ordinary one and must not go out under the login's id.
        client.requestId.clear();
        EXPECT_EQ(client.game("GET /user/muscle/recoveryTime").status, Status::Ok) << login.request;
    }

    const std::string database = databaseBytes();
    // Finding a nickname proves that the bytes searched do hold the players' data. Without it, an
    // empty or wrong file would pass the search for tokens.
    ASSERT_THAT(database, testing::HasSubstr("Fern"));
    for (const std::string& token : tokens) {
        EXPECT_EQ(database.find(token), std::string::npos) << token;
    }
}

/// A client whose login's reply was lost still has the token before, and goes on using it.
TEST_F(ServerRetry, ThePlayersTokenBeforeHisLatestLoginWorksUntilTheNewOneIsFirstUsed) {
    asNewPlayer();
    // Asking whether a token works is itself a use of it, and the first use of a new token ends
    // the one before. The order of the checks below is therefore part of the test.
    const auto works = [](const WireClient& session) { return session.game("GET /user/emails").status == Status::Ok; };
    ASSERT_TRUE(works(client));
    // A copy of the client keeps the token of this moment, while `client` goes on to newer ones.
    const WireClient before = client;
    client.requestId = "log in";
    client.logInDevice();
    // This token is not tried until the repeated login has replaced it, as a client that lost the
    // reply never knew it.
    const WireClient lost = client;
    EXPECT_TRUE(works(before));
    local.stop();
    local.start();
    EXPECT_TRUE(works(before)) << "a restart keeps it";
    client.logInDevice();
    client.requestId.clear();
    EXPECT_TRUE(works(before)) << "the lost reply's token was never used, so the one before stays";
    EXPECT_FALSE(works(lost)) << "the retry's token replaces the lost reply's";
    // The first use of the newest token, after which the oldest stops working on the next line.
    EXPECT_TRUE(works(client));
    EXPECT_FALSE(works(before));

    // The same handover once more, now between two logins without a repeat: the used token lasts
    // until its successor is used.
    const WireClient used = client;
    client.logInDevice();
    EXPECT_TRUE(works(used));
    EXPECT_TRUE(works(client));
    EXPECT_FALSE(works(used));
    EXPECT_TRUE(works(client));

    const std::string database = databaseBytes();
    // The cast gives all four pointers one type, which the braced list needs: `client` is not
    // const, the copies are.
    for (const WireClient* session : {&before, &lost, &used, static_cast<const WireClient*>(&client)}) {
        EXPECT_EQ(database.find(session->token), std::string::npos) << session->token;
    }
}

/// A login sent again is answered from its kept reply only while the access token in it would let a fresh login in.
TEST_F(ServerRetry, ALoginSentAgainStartsASessionOnlyWhileItsAccessTokenHolds) {
    ASSERT_EQ(client
                  .plain("POST /account/register",
                         R"({"account" : "fern", "password" :"dew drop", "email" :"fern@example.org"})")
                  .status,
              Status::Ok);
    const auto newAccessToken = [&] {
        return client.askForAccessToken("fern", "dew drop").as<model::UserInfo>().getToken();
    };
    const auto loginWith = [](const std::string& accessToken) {
        return R"({"accessToken" : ")" + accessToken + R"(", "nickname" : "Fern"})";
    };
    const auto works = [](const WireClient& session) { return session.game("GET /user/emails").status == Status::Ok; };
    // Asked for first, so that it is 30 days less one hour old when the cases begin. It still lets
    // the first login in, and the two hours that pass in its case bring it to 30 days and one
    // hour, when it is refused.
    const std::string expiring = newAccessToken();
    local.advance(24h * 30 - 1h);
    client.logInWith("POST /user/tolmek/register", loginWith(newAccessToken()));

    struct Case {
        const char* what;
        std::function<void()> betweenTries;
        std::string accessToken;
        Status again;
    };
    // Asked for after the clock was moved, so the two hours of the first case do not end it. The
    // second and third cases share it, and the one that drops it has to come last.
    const std::string held = newAccessToken();
    for (const Case& login : std::vector<Case>{
             {"expired", [&] { local.advance(2h); }, expiring, Status::AccountTokenRefused},
             {"valid", [] {}, held, Status::Ok},
             {"dropped",
              [&] {
                  // Asking for as many new tokens as an account may have pushes out the older
                  // ones, `held` among them, without any time passing.
                  for (int newer = 0; newer < server::AccountStore::kMostTokensOfAnAccount; ++newer) {
                      newAccessToken();
                  }
              },
              held, Status::AccountTokenRefused},
         }) {
        SCOPED_TRACE(login.what);
        // Each case has its own client and its own request id, so no case is answered from the
        // reply kept for another.
        WireClient first{local.address()};
        first.requestId = std::string("log in with a token that is ") + login.what;
        const model::User user = first.logInWith("POST /user/tolmek/login", loginWith(login.accessToken));
        login.betweenTries();
        // Meanwhile the player logs in afresh and plays.
        client.logInWith("POST /user/tolmek/login", loginWith(newAccessToken()));
        ASSERT_TRUE(works(client));
        // Taken after the player's fresh login, so a later difference could only come from the
        // repeated one.
        const model::User booked = local.user(user.getId());

        // Sent by `game` and not by `logInWith`, because the status of the reply is what is
        // checked and it may be a refusal.
        const WireReply reply = first.game("POST /user/tolmek/login", loginWith(login.accessToken));
        ASSERT_EQ(reply.status, login.again);
        if (login.again == Status::Ok) {
            EXPECT_TRUE(reply.as<model::UserInfo>().getUser() == user) << "what the lost reply showed";
            // The new token goes into a copy, as `game` hands back the reply and leaves the token
            // of `first` as it was.
            WireClient again = first;
            again.token = reply.as<model::UserInfo>().getToken();
            EXPECT_TRUE(works(again));
        } else {
            EXPECT_EQ(client.game("POST /user/tolmek/login", loginWith(login.accessToken)).status, login.again)
                << "as a fresh login is answered";
            EXPECT_TRUE(local.user(user.getId()) == booked) << "nothing changed";
            EXPECT_TRUE(works(client)) << "the player's own session holds";
        }
    }
}

// The old token's day counts from the first login after it: 23 hours, then one hour less 1 ms,
// then the last 1 ms make exactly 24 hours, at which it is refused. If the second login started
// the day anew, it would still work.
TEST_F(ServerRetry, TheTokenBeforeALoginWhoseTokenGoesUnusedEndsADayAfterIt) {
    asNewPlayer();
    const auto works = [](const WireClient& session) { return session.game("GET /user/emails").status == Status::Ok; };
    const WireClient before = client;
    client.logInDevice();
    local.advance(23h);
    EXPECT_TRUE(works(before));
    // Another login that goes unused gives it no more time.
    client.logInDevice();
    local.advance(1h - 1ms);
    EXPECT_TRUE(works(before));
    local.advance(1ms);
    EXPECT_FALSE(works(before));
    EXPECT_TRUE(works(client));
}

/// Every file of the folder, as it stands on the disk.
std::string bytesOfFolder(const std::string& folder) {
    std::string bytes;
    // Takes in the files directly in the folder, the write-ahead log included, and one that can't
    // be read adds nothing.
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        bytes += base::readFile(entry.path().string()).value_or("");
    }
    return bytes;
}

/// Works on the database as a server does, and leaves its files as a stop leaves them, or as they were before the
/// server's end when it was killed.
void asServer(const std::string& path, bool isKilled, const std::function<void(server::Database&)>& work) {
    std::vector<std::pair<std::string, std::string>> leftBehind;
    {
        server::Database database(path);
        work(database);
        // Read while the database is still open, because SQLite, when its last connection closes,
        // normally moves the log into the database file and deletes it. Writing these copies back
        // after the close undoes that, which is the state a killed process leaves.
        for (const std::string& file : {path, path + "-wal"}) {
            leftBehind.emplace_back(file, base::readFile(file).value());
        }
    }
    for (const auto& [file, bytes] : leftBehind) {
        ASSERT_TRUE(!isKilled || base::writeFileSafely(file, bytes));
    }
}

/// An earlier server kept each login's reply whole, with its token. The next one deleted them when it opened such a
/// database, but left their bytes in the write-ahead log, or in the database file until a checkpoint, and left their
/// tokens valid.
TEST_F(ServerRetry, NoTokenThatAnEarlierServerKeptIsOnTheDiskOnceItsDatabaseIsOpenOrStillValid) {
    constexpr std::int64_t kDayMs = 24 * 60 * 60 * 1000;
    // `isCleanedByTheNext` adds a second server that deletes the kept logins, and `isKilled` tells
    // how the last server to hold the database ended.
    const struct {
        const char* name;
        bool isCleanedByTheNext = false;
        bool isKilled = false;
    } earlierServers[] = {
        {"stopped, with its kept logins in the database file"},
        {"killed, with them in the log", false, true},
        {"cleaned by the next server, which was stopped", true},
        {"cleaned by the next server, which was killed before a checkpoint", true, true},
    };
    for (const auto& earlier : earlierServers) {
        SCOPED_TRACE(earlier.name);
        support::LocalServer server;
        std::vector<WireClient> players(3, WireClient{server.address()});
        std::vector<std::string> replies;
        for (WireClient& player : players) {
            const model::User user = player.registerDevice("Player " + std::to_string(replies.size()));
            // Using the token makes it the player's settled one, not one that waits for its first
            // use.
            ASSERT_EQ(player.game("GET /user/emails").status, Status::Ok);
            replies.push_back(RecordUtil::toJSON(model::UserInfo().setToken(player.token).setUser(user)));
        }
        const std::string access = players.front()
                                       .askForAccessToken(support::kSampleAccount, support::kSamplePassword)
                                       .as<model::UserInfo>()
                                       .getToken();
        // The server must let go of the database before the test rewrites it.
        server.stop();
        const std::string path = server.dataFolder() + "sorvane.db";
        // The first server counts as killed only when no other follows it. Otherwise it stops in
        // order, and the kill falls to the next one.
        asServer(path, earlier.isKilled && !earlier.isCleanedByTheNext, [&](server::Database& database) {
            database.run("PRAGMA user_version = 0");
            // Access tokens had no date.
            database.run("CREATE TABLE undated AS SELECT digest, account_id FROM access_tokens");
            // The copy without dates takes the place and the name of the real table.
            database.run("DROP TABLE access_tokens");
            database.run("ALTER TABLE undated RENAME TO access_tokens");
            // As the library does unless it was built otherwise: what is deleted stays in free space.
            database.run("PRAGMA secure_delete = OFF");
            for (std::size_t index = 0; index < replies.size(); ++index) {
                // The last player's login was a day before, and its reply is forgotten, but he has not come since.
                const std::int64_t answeredMs = server.nowMs() - (index + 1 == replies.size() ? 2 * kDayMs : 0);
                database.run("INSERT INTO replies VALUES (0, ?, ?, 0, ?)", "login " + std::to_string(index), answeredMs,
                             replies[index]);
            }
            // Of the three replies only the last, two days old, is beyond the limit of one day.
            // Its row goes, but with `secure_delete` off its bytes remain in the file.
            database.run("DELETE FROM replies WHERE answered_ms <= ?", server.nowMs() - kDayMs);
        });
        if (earlier.isCleanedByTheNext) {
            asServer(path, earlier.isKilled, [](server::Database& database) {
                // Overwrites the rows deleted by this statement, but not what the earlier delete
                // had already left in free space.
                database.run("PRAGMA secure_delete = ON");
                database.run("DELETE FROM replies WHERE player_id = 0");
                database.run("PRAGMA secure_delete = OFF");
                database.run("PRAGMA user_version = 1");
            });
        }
        if (earlier.isKilled) {
            // Proves that the setup did leave a token on the disk, so that its absence after the
            // start means something.
            ASSERT_THAT(bytesOfFolder(server.dataFolder()), testing::HasSubstr(players.front().token));
        }

        server.start();
        // Read before the players log in again, so it shows what opening the database alone has
        // done.
        const std::string bytes = bytesOfFolder(server.dataFolder());
        ASSERT_THAT(bytes, testing::HasSubstr("Player 0"));
        EXPECT_EQ(players.front()
                      .game("POST /user/tolmek/login", R"({"accessToken":")" + access + R"(","deviceCode":"x"})")
                      .status,
                  Status::AccountTokenRefused);
        for (WireClient& player : players) {
            EXPECT_EQ(bytes.find(player.token), std::string::npos) << player.token;
            EXPECT_EQ(player.game("GET /user/emails").status, Status::NotLoggedIn) << player.token;
            // The place in the vector gives back the nickname used at the registration, so the
            // same player returns with a new token.
            player.logInDevice("Player " + std::to_string(&player - players.data()));
            EXPECT_EQ(player.game("GET /user/emails").status, Status::Ok);
        }
    }
}

// A refusal is not kept under the request's id: once the player has the gold, the same id buys the
// goods. A kept refusal would block him although he can now pay.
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
