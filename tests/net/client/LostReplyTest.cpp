/*
 * Walks through a table of player actions, each tied to one request whose reply a proxy swallows
 * once or twice in a row. For each row the test prepares the client, sets the fault, sends the
 * request, answers the question about trying again as a player would, and then compares request
 * ids, the client's state and the server's. The body, the test names and the instantiation find a
 * row by its index in the same table. The steps are functions that take the fixture, because the
 * table is built before there is a fixture.
 */
#include "model/Records.h"
#include "support/ClientTest.h"
#include "support/Holdings.h"
#include "support/steps/HomeSteps.h"
#include "support/steps/HubSteps.h"
#include "ui/hub/RLayerLoginAward.h"

// A reply is lost after the server has applied the request, and the player tries again, once or twice. The game must
// end up with what the server holds, and the server must have applied the request once.

namespace {

using namespace support;
using namespace std::chrono_literals;
using testing::IsEmpty;

class LostReplies;

// One row of the table. The path is a fragment, so "/revive/" covers a longer address. It must not
// occur in a request that `send` makes on the way, or that one would use up the fault:
// "/free/scheme/result" is not part of "/free/scheme/11/start".
struct LostReply {
    // Becomes the start of the test's name, so it has to be unique and made of letters and digits.
    std::string name;
    /// Of the request whose reply is lost.
    std::string path;
    /// Sends it, as a player or a screen would.
    std::function<void(LostReplies&)> send;
    /// Leads up to it; the sample player logs in when there is nothing.
    std::function<void(LostReplies&)> prepare = {};
    /// What the player does once it has been answered.
    std::function<void(LostReplies&)> finish = {};
};

std::vector<LostReply> lostReplies();

// The parameter is a row's index and the number of replies to lose. The using declarations sit in
// the public part so that the table's lambdas, which are not members, can reach them.
class LostReplies : public ClientTest, public testing::WithParamInterface<std::tuple<std::size_t, int>> {
public:
    using ClientTest::noteStatus;
    using ClientTest::servers;

    /// Sends the request once the reply to `first` has come.
    void after(const std::function<void(StatusCallback)>& first, const std::function<void()>& then) {
        // Gets an empty callback, so that its status does not join `statuses`, where the test
        // expects a single entry.
        first({});
        awaitReplies();
        then();
    }

    void logInAsSample() { logInAsSamplePlayer(*this); }
    void logInAsNewDevicePlayer() { logInAsNewPlayer(*this); }
    void reachStart() { reachStartScreen(*this); }

    /// In the user home's tab, taps the item's button and agrees to the price.
    void takePieceStep(const std::string& tab, int itemId, std::string_view button) {
        // One tap can lead to more than one request: the same step on item 15 serves the row that
        // loses the unlock's reply and the row that loses the reply to the change into gold.
        openHomeTab(*this, tab);
        tapInHomeItem(*this, itemId, button);
        tapAndSettle("button_yes");
    }

    void takeChestPrize() {
        // Runs once the draw has been answered, so the button may not be there yet and is waited
        // for.
        waitFor("sure");
        settle();
        tapAndSettle("sure");
    }

    void drawFromChestForGems() {
        tapAndSettle("button_baoxiang");
        tapAndSettle("pay2/one_btn");
        tapAndSettle("button_yes");
    }

    // Moves the server only. A login after it falls on a new day, which gives that login something
    // to change.
    void letADayPass() { server().advance(24h); }

    /// Taps the way to a new device player up to the request that registers him.
    void registerDevice() {
        // The last tap does not settle, nor does it in the other steps that send a login; the test
        // takes over from there and deals with the lost reply.
        reachLoginChoice(*this);
        tapAndSettle("quick_login");
        tap("button_skip");
        type("input_device_nickname", kNewPlayerNickname);
        tap("register_device");
    }

    /// Makes an account, which has no player yet, and waits for his nickname.
    void registerAccount() {
        // Belongs to a row's preparation, so its own requests go through before any fault is set.
        reachLoginChoice(*this);
        tapAndSettle("quick_login");
        tapAndSettle("button_go_register");
        type("input_register_username", "fern");
        type("input_register_pwd", "dew drop");
        type("input_register_pwdre", "dew drop");
        type("input_register_email", "fern@example.org");
        tapAndSettle("register_back/register_button");
        waitFor("register_device");
    }

    void nameThePlayer() {
        // Uses the same field and button as registerDevice, but with an account made before, the
        // request goes to "/user/tolmek/register".
        type("input_device_nickname", "Fern");
        tap("register_device");
    }

    void logInByDevice() {
        reachLoginChoice(*this);
        tap("quick_login");
    }

    void logInBySavedToken() {
        reachLoginChoice(*this);
        tap("kestrun_login");
    }

    void awaitHubAfterLogin() {
        // An id alone tells that the client knows the player, not that the hub is up, so both are
        // awaited.
        stepUntil([this] { return user().hasId() && scene()->getSceneModel() == RScene::EScene_Main; });
        closeStartPanels(*this);
    }
};

// Items of the sample player.
constexpr int kMoonPond = 15;
// The ids return in the rows' paths, where the type tells the kinds apart: 3 goes out with type 0
// as a head image, 15 with type 1 as equipment.
constexpr int kDora = 3;
constexpr int kCorisel = 17;
constexpr int kMerolind = 18;

/// Better than the sample player's best.
model::GameResult clearOf(int chartId) {
    return model::GameResult(chartId, 90000, 95, 2, 6, true, true, true, {1, 2, 3, 4, 5, 6}, {});
}

// Also called while the tests are being registered, to learn the number of rows, so building it
// must not touch a client or a server. Only the lambdas do, and they run inside a test.
std::vector<LostReply> lostReplies() {
    return {
        {"EquipmentBought", "/user/goods/513",
         [](LostReplies& test) { test.servers().buyGoodsByID(513, test.noteStatus()); }},
        {"PropBought", "/user/goods/401",
         [](LostReplies& test) { test.servers().buyGoodsByID(401, test.noteStatus()); }},
        {"ChestDrawn",
         "/treasure/1/1",
         [](LostReplies& test) { test.drawFromChestForGems(); },
         {},
         [](LostReplies& test) { test.takeChestPrize(); }},
        {"Revived", "/revive/",
         [](LostReplies& test) {
             // The play has to be begun before it can be revived. The lambdas may capture by
             // reference, as `after` has run both by the time it returns.
             test.after([&](StatusCallback done) { test.servers().beginGame_FreeMode(11, {}, std::move(done)); },
                        [&] { test.servers().gameReviveCostBrokenChart(20, test.noteStatus()); });
         }},
        {"EquipmentUnlockedWithPieces", "/piece/15/type/1/buy",
         [](LostReplies& test) { test.takePieceStep("equip", kMoonPond, "chip_lo_light"); }},
        {"LeftOverPiecesTurnedToGold", "/piece/to/gold",
         [](LostReplies& test) { test.takePieceStep("equip", kMoonPond, "chip_lo_light"); }},
        {"HeadImageUpgradedWithPieces", "/pieceId/17/ifOneKey/false/",
         [](LostReplies& test) { test.takePieceStep("headimage", kCorisel, "chip_lo_light"); }},
        {"HeadImageUpgradedAtOnce", "/pieceId/18/ifOneKey/true/",
         [](LostReplies& test) { test.takePieceStep("headimage", kMerolind, "chip_lo_upgrade"); }},
        {"HeadImageComposedFromPieces", "/piece/3/type/0/buy",
         [](LostReplies& test) { test.takePieceStep("headimage", kDora, "chip_lo_buy"); }},
        {"DaySignedAgain", "/login/award/day/3",
         [](LostReplies& test) {
             // Price and number of days come from the screen's own constants, so the row follows
             // them when they change.
             test.servers().reReceiveLoginAward(3, RLayerLoginAward::kReReceivePrice, RLayerLoginAward::kDayCount,
                                                test.noteStatus());
         }},
        {"MonthCardAwardTaken", "/super/award",
         [](LostReplies& test) { test.servers().receiveMonthCardAward(test.noteStatus()); }},
        {"MailAttachmentTaken", "/user/email/2",
         [](LostReplies& test) {
             // The list is fetched from "/user/emails", which the row's fragment "/user/email/2"
             // does not match, so only the second reply is lost.
             test.after([&](StatusCallback done) { test.servers().getMailsFromServer(std::move(done)); },
                        [&] { test.servers().setMailReaded(2, test.noteStatus()); });
         }},
        {"GiftSent", "/friend/10002/donation",
         [](LostReplies& test) {
             test.after([&](StatusCallback done) { test.servers().getDonationsInfo(std::move(done)); },
                        [&] { test.servers().donateFriend(10002, test.noteStatus()); });
         }},
        {"GiftReceived", "/friend/10005/donation",
         [](LostReplies& test) {
             // Receiving is a GET that changes what the server holds, so it needs a request id as
             // much as a POST does.
             test.after([&](StatusCallback done) { test.servers().getDonationsInfo(std::move(done)); },
                        [&] { test.servers().revceiveDonation(10005, test.noteStatus()); });
         }},
        {"PlayBegunWithAProp", "/free/scheme/11/start",
         [](LostReplies& test) { test.servers().beginGame_FreeMode(11, {1}, test.noteStatus()); }},
        {"ResultSent", "/free/scheme/result",
         [](LostReplies& test) {
             test.after([&](StatusCallback done) { test.servers().beginGame_FreeMode(11, {}, std::move(done)); },
                        [&] { test.servers().submitFreeResult(clearOf(11), test.noteStatus()); });
         }},
        {"SignedInOnANewDay", "/user/tolmek/login", [](LostReplies& test) { test.logInBySavedToken(); },
         [](LostReplies& test) {
             // The login comes before the day passes; the other way round it would itself be the
             // first of the new day and leave nothing for the request under test.
             test.logInAsSample();
             test.letADayPass();
         }},
        {"FirstWeekAwardTaken", "/user/device/login", [](LostReplies& test) { test.logInByDevice(); },
         [](LostReplies& test) {
             test.logInAsNewDevicePlayer();
             test.letADayPass();
         }},
        {"AccountPlayerNamed", "/user/tolmek/register", [](LostReplies& test) { test.nameThePlayer(); },
         [](LostReplies& test) { test.registerAccount(); }},
        {"DeviceRegisteredWithANickname", "/user/device/register", [](LostReplies& test) { test.registerDevice(); },
         [](LostReplies& test) { test.reachStart(); }},
    };
}

// Registrations count too, since they also lead into the hub. The rows' paths must therefore begin
// with these prefixes, not merely contain them.
bool isLogin(const LostReply& lost) {
    return lost.path.starts_with("/user/device/") || lost.path.starts_with("/user/tolmek/");
}

// Gives the whole header line, or "none". Two requests without an id would compare equal, which is
// why the test also checks the first against "none".
std::string idOf(const SeenRequest& request) {
    for (const std::string& line : request.headerLines) {
        if (line.starts_with("RGAME-REQUEST-ID:")) {
            return line;
        }
    }
    return "none";
}

TEST_P(LostReplies, AreAnsweredByTheRetryAndAppliedOnce) {
    const auto [index, losses] = GetParam();
    // A copy, because the vector it comes from is gone at the end of the statement.
    const LostReply lost = lostReplies().at(index);
    if (lost.prepare) {
        lost.prepare(*this);
    } else {
        logInAsSamplePlayer(*this);
    }
    // Before a registration there is no player, and empty holdings stand for that.
    const Holdings before = user().hasId() ? holdingsOf(game()) : Holdings();
    // The preparation may have sent the same path, as the rows that log in twice do, and would
    // spoil the count below.
    proxy.forgetRequests();

    // Set after the preparation, whose logins could otherwise use up the losses. With 2 losses the
    // third sending gets its reply.
    proxy.on(lost.path, Fault::dropAfter(), losses);
    lost.send(*this);
    // Each loss brings up a notice and a question; the notice is closed first, then yes sends the
    // request again.
    for (int loss = 0; loss < losses; ++loss) {
        waitFor("button_yes");
        tapAndSettle("button_ok_mid");
        tapAndSettle("button_yes");
    }
    if (isLogin(lost)) {
        awaitHubAfterLogin();
    } else {
        awaitReplies();
    }
    if (lost.finish) {
        lost.finish(*this);
    }
    // Rows that tap through the screens record no status, so there is nothing to check for them.
    if (!statuses.empty()) {
        EXPECT_THAT(statuses, testing::ElementsAre(0)) << "the caller hears of it once";
    }

    const std::vector<SeenRequest> sent = proxy.requests(lost.path);
    // Stops the test here if the number is wrong, as front() needs at least one request. Two
    // losses make three sendings.
    ASSERT_EQ(sent.size(), static_cast<std::size_t>(losses + 1));
    EXPECT_NE(idOf(sent.front()), "none");
    for (const SeenRequest& retry : sent) {
        EXPECT_EQ(idOf(retry), idOf(sent.front())) << "a retry is the same request";
    }
    // Comes before the last check on purpose: after the new login the game's holdings are those
    // the server gave, not those the client booked by itself.
    EXPECT_THAT(differencesAfterLogin(*this), IsEmpty());
    EXPECT_NE(holdingsOf(game()), before) << "the server applied nothing";
}

// Gives names such as "RevivedOnce" and "RevivedTwice"; a number of losses other than 1 and 2
// would need a name of its own.
std::string nameOf(const testing::TestParamInfo<LostReplies::ParamType>& test) {
    return lostReplies().at(std::get<0>(test.param)).name + (std::get<1>(test.param) == 1 ? "Once" : "Twice");
}

INSTANTIATE_TEST_SUITE_P(Requests, LostReplies,
                         testing::Combine(testing::Range(std::size_t{0}, lostReplies().size()), testing::Values(1, 2)),
                         nameOf);

}  // namespace
