#include <set>

#include "ServerFixture.h"
#include "base/Files.h"
#include "base/Json.h"

namespace {

struct Case {
    std::string request;
    std::string body;
    Status status;
};

class ServerRefusal : public ServerFixture {
protected:
    void expectRefused(const std::vector<Case>& cases) {
        const base::JsonDocument table(
            base::readFile(support::appContentFolder() + "Config/game_error_code.json").value());
        std::set<Status> withText;
        for (const base::Json entry : table.root()) {
            withText.insert(static_cast<Status>(entry.requireInt("statusCode")));
        }
        const model::User before = stored();
        for (const Case& refused : cases) {
            SCOPED_TRACE(refused.request + " " + refused.body);
            EXPECT_EQ(client.game(refused.request, refused.body).status, refused.status);
            EXPECT_TRUE(withText.contains(refused.status));
            ASSERT_TRUE(stored() == before);
        }
    }
};

TEST_F(ServerRefusal, AMissingOrWrongToken) {
    asNewPlayer();
    for (const std::string& token : {std::string(), client.token + "0"}) {
        client.token = token;
        expectRefused(
            {{"POST /user/goods/401", "", Status::NotLoggedIn}, {"GET /user/emails", "", Status::NotLoggedIn}});
    }
    expectRefused({
        {"POST /user/tolmek/login", R"({"accessToken":""})", Status::AccountTokenRefused},
        {"POST /user/device/login", R"({"deviceCode":""})", Status::UnreadableRequest},
        {"POST /user/device/register", R"({"deviceCode":"phone-of-Robin","nickname":"B"})", Status::AlreadyRegistered},
        {"POST /user/device/register", R"({"deviceCode":"b","nickname":"a\nb"})", Status::BadNickname},
        {"POST /user/device/login", R"({"deviceCode":"b"})", Status::UnknownDevice},
    });
}

TEST_F(ServerRefusal, WhatThePlayerCannotPay) {
    asSamplePlayer();
    send("POST /user/free/scheme/11/start", "[]");
    change([](model::User& user) { user.setGold(49).setBrokenChart(1).setMuscle(0); });
    expectRefused({
        {"POST /user/goods/401", "", Status::NotEnoughGold},
        {"POST /user/random/prop", R"({"model":0,"modelId":1,"cost":50})", Status::NotEnoughGold},
        {"GET /user/get/treasure/0/10", "", Status::NotEnoughGold},
        {"POST /user/pieceId/17/ifOneKey/false/headimage/update", "", Status::NotEnoughGold},
        {"POST /user/pieceId/17/ifOneKey/true/headimage/update", "", Status::NotEnoughBrokenChart},
        {"POST /user/goods/102", "", Status::NotEnoughBrokenChart},
        {"GET /user/get/treasure/1/1", "", Status::NotEnoughBrokenChart},
        {"POST /user/challenge/gate/24/unlock", "", Status::NotEnoughBrokenChart},
        {"POST /user/revive/brokenChart/20/cost", "", Status::NotEnoughBrokenChart},
        {"POST /user/login/award/day/3", "", Status::NotEnoughBrokenChart},
        {"POST /user/piece/21/type/1/buy", "", Status::NotEnoughPieces},
        {"POST /user/free/scheme/11/start", "[]", Status::NotEnoughStamina},
        {"POST /user/challenge/gate/8/start", "[]", Status::NotEnoughStamina},
    });
}

TEST_F(ServerRefusal, ASecondClaim) {
    asSamplePlayer();
    const std::vector<Case> claims = {
        {"POST /user/email/1", "", Status::AlreadyClaimed},
        {"POST /user/super/award", "", Status::AlreadyClaimed},
        {"POST /user/login/award/day/3", "", Status::AlreadyClaimed},
        {"POST /user/challenge/gate/24/unlock", "", Status::AlreadyClaimed},
        {"GET /user/friend/10002/donation", "", Status::NothingToClaim},
        {"POST /user/friend/10002/donation", "", Status::AlreadyGiven},
        {"POST /user/goods/102", "", Status::AlreadyOwned},
        {"POST /user/goods/214", "", Status::AlreadyOwned},
        {"POST /user/goods/304", "", Status::AlreadyOwned},
        {"POST /user/goods/513", "", Status::AlreadyOwned},
        {"POST /user/piece/3/type/0/buy", "", Status::AlreadyOwned},
    };
    for (const Case& claim : claims) {
        send(claim.request);
    }
    expectRefused(claims);
}

TEST_F(ServerRefusal, WhatIsUnknownOrOutOfReach) {
    asNewPlayer();
    expectRefused({
        {"POST /user/goods/0", "", Status::UnknownId},
        {"POST /user/email/9", "", Status::UnknownId},
        {"POST /user/free/scheme/-1/start", "[]", Status::UnknownId},
        {"POST /user/free/scheme/11/start", "[1,99]", Status::UnknownId},
        {"POST /user/challenge/gate/2147483647/start", "[]", Status::UnknownId},
        {"POST /user/activity/normal/5/start", "[]", Status::UnknownId},
        {"POST /user/piece/to/gold", R"([{"pieceId":1,"pieceType":2}])", Status::UnknownId},
        {"POST /user/friend/77", "", Status::UnknownPlayer},
        {"POST /user/friend/" + std::to_string(userId), "", Status::OwnId},
        {"POST /user/friend/10001/donation", "", Status::NotFriends},
        {"POST /user/free/scheme/12/start", "[]", Status::Locked},
        {"POST /user/free/scheme/71/start", "[]", Status::Locked},
        {"POST /user/story/0/scheme/11/start", "[]", Status::Locked},
        {"POST /user/challenge/gate/2/start", "[]", Status::Locked},
        {"POST /user/free/scheme/11/start", "[7,7]", Status::NotOwned},
        {"PUT /user/equip", "[7,2,3,4,5,6]", Status::NotOwned},
        {"PUT /user/headImage/22", "", Status::NotOwned},
        {"POST /user/goods/1", "", Status::NotForSale},
        {"POST /user/goods/601", "", Status::NotForSale},
        {"POST /user/piece/7/type/1/buy", "", Status::NotForSale},
        {"POST /user/challenge/gate/1/unlock", "", Status::NotForSale},
        {"POST /user/super/award", "", Status::NoMonthCard},
        {"POST /user/login/award/day/2", "", Status::NothingToClaim},
        {"POST /user/free/scheme/result", songResult(11, 3), Status::NoPlayBegun},
        {"POST /user/challenge/gate/1/result", runResult(true), Status::NoPlayBegun},
    });
}

TEST_F(ServerRefusal, AnUnreadableBody) {
    asNewPlayer();
    send("POST /user/free/scheme/11/start", "[]");
    expectRefused({
        {"POST /user/free/scheme/11/start", "", Status::UnreadableRequest},
        {"POST /user/free/scheme/result", R"({"schemeId":"11"})", Status::UnreadableRequest},
        {"POST /user/free/scheme/result", songResult(11, 3, 100, 101), Status::UnreadableRequest},
        {"POST /user/challenge/gate/1/result", "{}", Status::UnreadableRequest},
        {"POST /user/users", std::string(30'000, '['), Status::UnreadableRequest},
        {"POST /user/noviceGuide/record", R"({"GuidedPos":[]})", Status::UnreadableRequest},
        {"POST /user/random/prop", R"({"model":0,"modelId":1,"cost":-50})", Status::UnreadableRequest},
        {"POST /user/revive/brokenChart/-20/cost", "", Status::UnreadableRequest},
        {"GET /user/get/treasure/0/1000", "", Status::UnreadableRequest},
        {"PUT /user/equip", "[2,1,3,4,5,6]", Status::UnreadableRequest},
    });
    EXPECT_EQ(client.plain("PUT /game/user/equip", "[1,2,3,4,5,6]").status, Status::UnreadableRequest);
}

}  // namespace
