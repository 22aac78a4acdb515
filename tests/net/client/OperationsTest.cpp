/*
 * Makes each call of a table once and compares what leaves the client with the row: method, path,
 * query, body and header lines. A row's traits say whether the token, a request id and the waiting
 * overlay belong to it, and the loop builds the expected header lines from them. The proxy answers
 * everything itself, so the rows need no data on the server. Behind the loop come a ranking that
 * sends nothing and a download, which has headers of its own. Two more tests write configuration
 * files, start the client and check the addresses, the referer and the version that result.
 */
#include <set>

#include "engine/files/FileUtils.h"
#include "model/Records.h"
#include "net/client/ServerEndpoints.h"
#include "scenes/flow/ForeverUICom.h"
#include "support/ClientTest.h"

using namespace support;

namespace {

// Bits, joined with |, so that kPlayer is 3 and kChange is 7. The id has a bit apart from the
// token because logins carry an id and no token: kOverlay | kOnce is 6.
enum Traits : unsigned {
    kAnonymous = 0,
    // The header line with the player's token. Alone, without the overlay, it marks requests that
    // run in the background, such as the one for the mails.
    kToken = 1,
    // The game counts as communicating from the call until the reply.
    kOverlay = 2,
    kPlayer = kToken | kOverlay,
    /// It changes what the server holds, so it carries an id.
    kOnce = 4,
    kChange = kPlayer | kOnce,
};

// What one call must send. A row that leaves out the body expects an empty one, and one that
// leaves out the query expects the common one.
struct Operation {
    std::function<void(RemoterServers&)> call;
    // Method and path with a space between them, compared as one text.
    std::string request;
    unsigned traits;
    // Compared character by character, so the uneven spaces around the colons in some rows are
    // part of what is expected.
    std::string body = {};
    // The version is the one that the test writes to Config/version.json; the two have to change
    // together.
    std::string query = "osId=0&version=4.5.6";
};

// Wraps a call in a lambda without captures, so its arguments can only be constants or calls of
// functions such as result() and piece(). They are evaluated when the row runs. Commas do no harm,
// since they all stand inside the call's own parentheses.
#define CALL(operation) [](RemoterServers& servers) { servers.operation; }

// Sets two fields only, and the expected JSON has just those two. Its chart id also ends up in the
// path of the story result, "/story/3/scheme/12/result", where the call itself passes only the 3.
model::GameResult result() {
    return model::GameResult().setSchemeId(12).setHonour(3);
}

// The number 9 is set but missing from the expected body: the change into gold sends a piece's id
// and type, not how many there are.
model::Piece piece(int id, int type) {
    return model::Piece().setPieceId(id).setPieceType(type).setPieceNumber(9);
}

// The method does not tell whether a request carries an id: the goods are a POST with an id and no
// token, and the lottery draw is a GET with both. The first row's account looks like a placeholder
// and must arrive as it is, while the quote and the backslash in its password must arrive escaped.
// The login rows expect no token although one is set, and as their replies are empty, the rows
// after them still find the same token.
std::vector<Operation> operations() {
    // Written out with its tabs and line breaks, because bodies are compared as text.
    const std::string resultJson = "{\n\t\"schemeId\": 12,\n\t\"honour\": 3\n}";
    return {
        {CALL(tolmekRegister("$strPass", "a\"b\\", "e@x.org", {})), "POST /account/register", kOverlay,
         R"({"account" : "$strPass", "password" :"a\"b\\", "email" :"e@x.org"})"},
        {CALL(tolmekLogin("fern", "pw", "email", {})), "POST /account/oauth/token", kOverlay,
         R"({"account" : "fern", "password" :"pw"})",
         "app_key=sorvane_dev&app_secret=5f8beb041cf66116a7d0e9efedbf1f81&osId=0&version=4.5.6"},
        {CALL(tolmekLoginWithToken("T", {})), "POST /game/user/tolmek/login", kOverlay | kOnce,
         R"({"accessToken":"T","deviceCode":"testdevice"})"},
        {CALL(loginWithTokenAndNick("Fe\nrn", "T", {})), "POST /game/user/tolmek/register", kOverlay | kOnce,
         R"({"accessToken" : "T", "nickname" : "Fe\nrn"})"},
        {CALL(loginWithDeviceCode("D", {})), "POST /game/user/device/login", kOverlay | kOnce,
         R"({"deviceCode" : "D"})"},
        {CALL(registWithDeviceCode("D", "花", {})), "POST /game/user/device/register", kOverlay | kOnce,
         R"({"deviceCode" : "D", "nickname" : "花"})"},

        {CALL(getMusics({})), "GET /game/musics", kAnonymous},
        {CALL(getAlbums({})), "GET /game/albums", kAnonymous},
        {CALL(getChallenges({})), "GET /game/challenges", kAnonymous},
        {CALL(getStoryGates({})), "GET /game/stories", kAnonymous},
        {CALL(getNormalActivities({})), "GET /game/activities/normal", kAnonymous},
        {CALL(getEquips({})), "GET /game/equips", kAnonymous},
        {CALL(getHeadImages({})), "GET /game/headImages", kAnonymous},
        {CALL(getProps({})), "GET /game/props", kAnonymous},
        {CALL(getGoods({})), "POST /game/goods/all", kOnce},
        {CALL(getRechargeitems({})), "GET /game/rechargeItems", kAnonymous},
        {CALL(getVips({})), "GET /game/vips", kAnonymous},
        {CALL(getGiftBag({})), "GET /game/user/get/gift/pack/all", kAnonymous},
        {CALL(getLoginAwards({})), "GET /game/login/awards", kAnonymous},
        {CALL(getFirstWeekLoginAward({})), "GET /game/firstWeek/login/awards", kAnonymous},
        {CALL(getAnnouncements({})), "GET /game/announcements", kAnonymous},
        {CALL(getUserLevelTable({})), "GET /game/user/level/experience", kOverlay},
        {CALL(getGameObjectsMd5({})), "GET /game/resources/md5", kAnonymous},

        {CALL(beginGame_FreeMode(12, {}, {})), "POST /game/user/free/scheme/12/start", kChange, "[]"},
        {CALL(beginGame_StoryMode(3, 12, {4, 5}, {})), "POST /game/user/story/3/scheme/12/start", kChange, "[4,5]"},
        {CALL(beginGame_ChallengeMode(11, {4}, {})), "POST /game/user/challenge/gate/11/start", kChange, "[4]"},
        {CALL(beginGame_ActivityMode(2, {}, {})), "POST /game/user/activity/normal/2/start", kChange, "[]"},
        {CALL(submitFreeResult(result(), {})), "POST /game/user/free/scheme/result", kChange, resultJson},
        {CALL(submitStoryResult(3, result(), {})), "POST /game/user/story/3/scheme/12/result", kChange, resultJson},
        {CALL(sumbitChallengeScore(11, "as it is", {})), "POST /game/user/challenge/gate/11/result", kChange,
         "as it is"},
        {CALL(submitNormalActivityResult(2, "{ }", {})), "POST /game/user/activity/normal/2/result", kChange, "{ }"},
        {CALL(gameReviveCostBrokenChart(6, {})), "POST /game/user/revive/brokenChart/6/cost", kChange},
        {CALL(unlockChallengeGate(11, 6, {})), "POST /game/user/challenge/gate/11/unlock", kChange},
        {CALL(getDataBeforeStory({})), "POST /game/user/stories/start", kChange},
        {CALL(getUserStoryScores({})), "GET /game/user/story", kPlayer},
        {CALL(getNormalActivtiesPassed({})), "GET /game/user/activities/normal/passed", kPlayer},
        {CALL(getSchemeScore({})), "GET /game/user/schemes", kPlayer},
        {CALL(getSchemeScoreUnseen()), "GET /game/user/schemes", kToken},
        {CALL(getStudySchemes({})), "GET /game/user/free/experience/query", kPlayer},

        {CALL(getLotteryDraw(1, 10, {})), "GET /game/user/get/treasure/1/10", kChange},
        {CALL(getLotteryFreeCountdown({})), "GET /game/user/get/treasure/freeTime", kPlayer},
        {CALL(reReceiveLoginAward(3, 2, 28, {})), "POST /game/user/login/award/day/3", kChange},
        {CALL(receiveMonthCardAward({})), "POST /game/user/super/award", kChange},
        {CALL(buyGoodsByID(401, {})), "POST /game/user/goods/401", kChange},
        {CALL(getRandomProp("{1}", {})), "POST /game/user/random/prop", kChange, "{1}"},
        {CALL(convertPieceToGold({piece(3, 0), piece(15, 1)}, {})), "POST /game/user/piece/to/gold", kChange,
         R"([{"pieceId":3,"pieceType":0},{"pieceId":15,"pieceType":1}])"},
        {CALL(sumbitGuide("{2}", {})), "POST /game/user/noviceGuide/record", kChange, "{2}"},
        {CALL(syncUserMuscle({})), "GET /game/user/muscle/recoveryTime", kToken},

        {CALL(getMailsFromServer({})), "GET /game/user/emails", kToken},
        {CALL(setMailReaded(8, {})), "POST /game/user/email/8", kChange},
        {CALL(getUsers({3, 5}, {})), "POST /game/user/users", kChange, "[3,5]"},
        {CALL(addFriend(7, {})), "POST /game/user/friend/7", kChange},
        {CALL(getDonationsInfo({})), "GET /game/user/friends/donation", kToken},
        {CALL(donateFriend(7, {})), "POST /game/user/friend/7/donation", kChange},
        {CALL(revceiveDonation(7, {})), "GET /game/user/friend/7/donation", kChange},
        {CALL(getNormalRanking(RankingType_Power, {})), "GET /game/power/all/rankLists", kPlayer},
        {CALL(getNormalRanking(RankingType_Level, {})), "GET /game/level/all/rankLists", kPlayer},
        {CALL(getNormalRanking(RankingType_Challenge, {})), "GET /game/challengeGate/all/rankLists", kPlayer},
        {CALL(getSchemeTop50RankingList(12, {})), "GET /game/scheme/12/rankLists", kPlayer},

        {CALL(sendUserCurEquip("[1,2]", {})), "PUT /game/user/equip", kChange, "[1,2]"},
        {CALL(changeUserHeadImage(4, {})), "PUT /game/user/headImage/4", kChange},
        {CALL(upgradeItemByPiece(4, true, {})), "POST /game/user/pieceId/4/ifOneKey/true/headimage/update", kChange},
        {CALL(upgradeItemByPiece(4, false, {})), "POST /game/user/pieceId/4/ifOneKey/false/headimage/update", kChange},
        {CALL(unlockItemByPiece(15, 1, {})), "POST /game/user/piece/15/type/1/buy", kChange},
    };
}

/// Without those that HTTP itself needs.
std::vector<std::string> ownHeaderLines(const SeenRequest& request) {
    // Keeps the order of the remaining lines, on which the test relies when it takes the id from
    // the end.
    std::vector<std::string> lines = request.headerLines;
    // "Accept" has no colon, so it also covers headers such as Accept-Encoding.
    std::erase_if(lines, [](const std::string& line) {
        return line.starts_with("Host:") || line.starts_with("Accept") || line.starts_with("Content-Length:");
    });
    return lines;
}

using Operations = ClientTest;

}  // namespace

// Each is answered with an empty success, which it must also get through without a callback.
TEST_F(Operations, EachSendsExactlyItsRequest) {
    logInWithoutHub();
    // Set after the login, which brings a token of its own; the rows need one that is known
    // beforehand.
    game()._userInfo.setToken("TOKEN");
    assets().write("Config/version.json", R"({"version": "4.5.6"})");
    // Clears away what the login may have stored, so that the rows start without it.
    engine::FileUtils::removeFolder(documentDir() + "Cache");
    // Each path contains "/", so this one rule answers every request of the loop, for as long as
    // the test runs.
    proxy.on("/", Fault::answer(""), FaultyProxy::kAlways);

    // Kept across all rows, since an id must not return in a later request either.
    std::set<std::string> ids;
    for (const Operation& operation : operations()) {
        SCOPED_TRACE(operation.request);
        // Leaves only the present row's request to be counted.
        proxy.forgetRequests();
        operation.call(servers());
        // Looked at before the reply is awaited: the overlay has to come up with the call itself,
        // and only for the rows that have the trait. After the reply it must be gone for all of
        // them.
        EXPECT_EQ(game().getForeverUICom()->isCommunicating(), (operation.traits & kOverlay) != 0);
        awaitReplies();
        EXPECT_FALSE(game().getForeverUICom()->isCommunicating());

        // A second request would be as wrong as none. The test ends here in either case, because
        // front() needs one.
        ASSERT_EQ(proxy.requests().size(), 1U);
        const SeenRequest seen = proxy.requests().front();
        EXPECT_EQ(seen.method + " " + seen.path, operation.request);
        EXPECT_EQ(seen.query, operation.query);
        EXPECT_EQ(seen.body, operation.body);
        // Built in the order in which the client sends them: content type, token, id. The
        // comparison at the end is of whole vectors, so a line too many or in another place fails
        // as well.
        std::vector<std::string> lines = {"Content-Type:application/json"};
        if ((operation.traits & kToken) != 0) {
            lines.emplace_back("token:TOKEN");
        }
        if ((operation.traits & kOnce) != 0) {
            // The id cannot be known beforehand, so it is taken from the last line, checked for
            // its form and then added to the expected lines. The count comes first, as without an
            // id the last line would be another header. A kChange row has three lines, a login
            // two.
            ASSERT_EQ(ownHeaderLines(seen).size(), lines.size() + 1);
            const std::string id = ownHeaderLines(seen).back();
            EXPECT_THAT(id, testing::MatchesRegex("RGAME-REQUEST-ID:[0-9a-f]{32}"));
            // Looked up before it is inserted, or it would find itself.
            EXPECT_EQ(ids.count(id), 0U) << "each request has an id of its own";
            ids.insert(id);
            lines.push_back(id);
        }
        EXPECT_EQ(ownHeaderLines(seen), lines);
    }

    proxy.forgetRequests();
    // This type has no general ranking: the call sends nothing and reports no status. Made
    // together with the download, it would show up as a second request or as an entry in
    // `statuses`.
    servers().getNormalRanking(RankingType_Scheme, noteStatus());
    servers().download("tune.ogg", {}, {});
    awaitReplies();
    ASSERT_EQ(proxy.requests().size(), 1U);
    const SeenRequest download = proxy.requests().front();
    // Nothing follows the question mark, so a download carries neither osId nor version.
    EXPECT_EQ(download.method + " " + download.path + "?" + download.query, "GET /files/1/tune.ogg?");
    // The referer is the only line: a download has no content type, no token and no id.
    EXPECT_THAT(ownHeaderLines(download), testing::ElementsAre("Referer:client.sorvane.example"));
    EXPECT_THAT(statuses, testing::IsEmpty());
}

TEST_F(Operations, TheAccountServiceHasOneAddressForEachRequestAndItsBaseForAnyOtherValue) {
    // Has to be written before start(), as the settings given to ServerEndpoints below come from
    // the started game.
    assets().write("Config/HttpLocation.json", LocalServer::httpLocationJsonFor("http://host:1"));
    start();
    const ServerEndpoints endpoints(game().getDeploymentSettings());
    const std::string base = "http://host:1" + std::string(server::kAccountBase);
    EXPECT_EQ(endpoints.getAccountServiceUrl(EAccountUrl_Register), base + "/register");
    // This address brings a query of its own; in the table's login row, osId and version follow
    // behind it.
    EXPECT_EQ(endpoints.getAccountServiceUrl(EAccountUrl_Token),
              base + "/oauth/token?app_key=sorvane_dev&app_secret=5f8beb041cf66116a7d0e9efedbf1f81");
    // The cast makes a value other than the two above, which gets the base with nothing added.
    EXPECT_EQ(endpoints.getAccountServiceUrl(static_cast<EAccountUrl>(2)), base);
}

TEST_F(Operations, TheRefererGoesToTheProductsDomainAndAnUnknownVersionStaysAPlaceholder) {
    // The product's domain is put into the path behind the proxy's address, so the request still
    // arrives here while its address contains the name. With the plain local address, the same
    // call in the table sends no referer.
    assets().write("Config/HttpLocation.json", LocalServer::httpLocationJsonFor(proxy.address() + "/sorvane.example"));
    // Valid JSON without a version, so the placeholder in the query is never replaced.
    assets().write("Config/version.json", "{}");
    start();
    servers().getGameObjectsMd5({});
    awaitReplies();
    const SeenRequest seen = proxy.requests().at(0);
    EXPECT_EQ(seen.query, "osId=0&version=$CLIENT_VERSION");
    EXPECT_THAT(ownHeaderLines(seen),
                testing::ElementsAre("Content-Type:application/json", "Referer:client.sorvane.example"));
}
