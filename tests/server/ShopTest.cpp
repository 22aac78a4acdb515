/*
 * Buys goods, draws chests and trades pieces on a local server, and compares the player's stored
 * record before and after. Prices are checked as differences, so the tests need not know what a
 * player starts with. `stored` and `chart` read whichever player logged in last, which lets one
 * test go from a new player to the sample player.
 */
#include "ServerFixture.h"

namespace {

using namespace std::chrono_literals;
using testing::Contains;
using testing::ElementsAre;

using ServerShop = ServerFixture;

TEST_F(ServerShop, GoodsCostWhatTheClientBooks) {
    // Changes are signed, so a price is negative. The card takes a fifth off the equipment, 1500
    // to 1200, and brings the chart from 17 to 14, where four fifths would be 13.6. The prop still
    // costs its full 60.
    struct Purchase {
        int goodsId;
        int goldChange;
        int gemChange;
        int staminaChange;
    };
    asSamplePlayer();
    // With the month card: a chart for 17, equipment for 1500, a prop for 60, and two top-ups.
    for (const Purchase purchase :
         {Purchase{271, 0, -14, 0}, {513, -1200, 0, 0}, {401, -60, 0, 0}, {6, 500, -10, 0}, {12, 0, -8, 5}}) {
        const model::User before = stored();
        send("POST /user/goods/" + std::to_string(purchase.goodsId));
        const model::User after = stored();
        EXPECT_EQ(after.getGold() - before.getGold(), purchase.goldChange) << purchase.goodsId;
        EXPECT_EQ(after.getBrokenChart() - before.getBrokenChart(), purchase.gemChange) << purchase.goodsId;
        EXPECT_EQ(after.getMuscle() - before.getMuscle(), purchase.staminaChange) << purchase.goodsId;
    }
    send("PUT /user/equip", "[7,13,3,4,5,6]");
    EXPECT_THAT(stored().getCurrentEquip(), ElementsAre(7, 13, 3, 4, 5, 6));
}

TEST_F(ServerShop, BoughtChartsUnlockByTheChartBeforeAndKeepBestResults) {
    asNewPlayer();
    change([](model::User& user) { user.setGold(9000); });
    // The chart before it has not been cleared, so the new player owns chart 14 but can't play it
    // yet.
    send("POST /user/goods/214");
    EXPECT_TRUE(chart(14).hasSchemeId() && !chart(14).getUnlockFlag());
    send("POST /user/goods/251");
    send("POST /user/free/scheme/51/start", "[]");
    send("POST /user/free/scheme/result", songResult(51, 3));
    // This album also holds chart 51, which the player already has with a score. The grant must
    // leave that record as it is.
    send("POST /user/goods/101");
    EXPECT_EQ(chart(51).getMultipleScore(), 50000);
    EXPECT_TRUE(chart(52).hasSchemeId() && !chart(52).getUnlockFlag()) << "an album opens only first charts";
    EXPECT_TRUE(chart(61).getUnlockFlag());
    EXPECT_TRUE(chart(63).hasSchemeId() && !chart(63).getUnlockFlag());
    EXPECT_FALSE(chart(64).hasSchemeId());

    // From here on the stored record is the sample player's. He clears chart 13 before he buys
    // chart 14, which therefore comes unlocked.
    asSamplePlayer();
    send("POST /user/free/scheme/13/start", "[]");
    send("POST /user/free/scheme/result", songResult(13, 2));
    send("POST /user/goods/214");
    EXPECT_TRUE(chart(14).getUnlockFlag());
}

TEST_F(ServerShop, OnlyTheSingleGoldDrawIsFreeAndOnlyWhenItIsDue) {
    asNewPlayer();
    // What a draw cost, with the gold won in it taken out: from 3000 gold, with 100 won and 2850
    // left, the price is 3000 + 100 - 2850 = 250.
    const auto goldPaidFor = [&](const std::string& draw) {
        int gold = stored().getGold();
        const auto result = send("GET /user/get/treasure/" + draw).as<model::LotteryAward>();
        for (const model::Award& award : result.getUpdate()) {
            gold += award.getGold();
        }
        return gold - stored().getGold();
    };
    // Ten draws are paid for even while a free one is due, and they don't use it up, as the next
    // two checks show.
    EXPECT_EQ(goldPaidFor("0/10"), 2400);
    EXPECT_EQ(send("GET /user/get/treasure/freeTime").body, "0");
    EXPECT_EQ(goldPaidFor("0/1"), 0);
    local.advance(8h - 1ms);
    // With 1 ms left the answer is still 1, not 0, so a client is not told that the draw is free
    // too early.
    EXPECT_EQ(send("GET /user/get/treasure/freeTime").body, "1");
    // A paid draw does not start the wait again: 1 ms later, 8 hours after the free one, the next
    // is free.
    EXPECT_EQ(goldPaidFor("0/1"), 250);
    local.advance(1ms);
    EXPECT_EQ(goldPaidFor("0/1"), 0);
}

TEST_F(ServerShop, AnItemDrawnTwiceIsGrantedOnce) {
    asNewPlayer();
    // Pays for exactly 100 rounds at 200 each, which is why nothing is left at the end.
    change([](model::User& user) { user.setBrokenChart(20'000); });
    int headImagesGranted = 0;
    for (int round = 0; round < 100; ++round) {
        const auto result = send("GET /user/get/treasure/1/10").as<model::LotteryAward>();
        ASSERT_EQ(result.getShow().size(), 10U);
        ASSERT_EQ(result.getUpdate().size(), 10U);
        // `getShow` tells what was drawn and `getUpdate` what the player gets for it, paired by
        // position. They differ only for a repeat: equipment turns into gold, a head image into
        // pieces.
        for (std::size_t draw = 0; draw < 10; ++draw) {
            const model::Award& shown = result.getShow()[draw];
            const model::Award& granted = result.getUpdate()[draw];
            headImagesGranted += static_cast<int>(granted.getHeadImages().size());
            EXPECT_TRUE(granted == shown || (shown.hasEquips() && granted.getGold() > 0) ||
                        (shown.hasHeadImages() && granted.hasPieces()));
        }
    }
    EXPECT_EQ(headImagesGranted, 1);
    EXPECT_EQ(stored().getBrokenChart(), 0);
}

TEST_F(ServerShop, ASeededServerDrawsTheSameChestsAgain) {
    const auto drawsOn = [](support::LocalServer& server) {
        WireClient player(server.address());
        // The new player gets enough to pay for the two chests of ten.
        server.changeUser(player.registerDevice().getId(), [](model::User& user) { user.setBrokenChart(20'000); });
        std::vector<std::string> shown;
        for (const std::string draw : {"0/1", "0/10", "1/10", "1/10"}) {
            const WireReply reply = player.game("GET /user/get/treasure/" + draw);
            EXPECT_EQ(reply.status, Status::Ok) << draw;
            const auto result = reply.as<model::LotteryAward>();
            for (const model::Award& award : result.getShow()) {
                shown.push_back(RecordUtil::toJSON(award));
            }
        }
        return shown;
    };
    const std::vector<std::string> first = drawsOn(local);
    // One draw and three times ten make 31, so the comparison below can't pass on two empty lists.
    EXPECT_EQ(first.size(), 31U);
    // A second server with its own data, on which the same draws in the same order must give the
    // same awards.
    support::LocalServer another;
    EXPECT_EQ(drawsOn(another), first);
}

TEST_F(ServerShop, PiecesUnlockUpgradeAndTurnIntoGold) {
    const model::User before = asSamplePlayer();
    send("POST /user/piece/15/type/1/buy");
    send("POST /user/pieceId/17/ifOneKey/false/headimage/update");
    send("POST /user/pieceId/17/ifOneKey/true/headimage/update");
    send("POST /user/pieceId/20/ifOneKey/false/headimage/update");
    // Sent by `client.game`, since `send` would count the refusal as a failure.
    EXPECT_EQ(client.game("POST /user/pieceId/20/ifOneKey/true/headimage/update").status, Status::FullyUpgraded);
    // The last two entries name the same piece. The first of them sells what is there for 80, and
    // the second finds nothing left and brings 0.
    const std::string leftOver =
        R"([{"pieceId":15,"pieceType":1},{"pieceId":20,"pieceType":0},{"pieceId":20,"pieceType":0}])";
    EXPECT_THAT(send("POST /user/piece/to/gold", leftOver).as<std::vector<int>>(), ElementsAre(40, 80, 0));

    const model::User after = stored();
    EXPECT_THAT(after.getUserEquipIds(), Contains(15));
    EXPECT_THAT(after.getUserHeadImages(), Contains(model::UserHeadImage(17, "B")));
    EXPECT_THAT(after.getUserHeadImages(), Contains(model::UserHeadImage(20, "S")));
    // The sale brought 40 + 80 + 0 = 120, and the 200 is what the steps above cost in gold.
    EXPECT_EQ(after.getGold(), before.getGold() - 200 + 120);
    EXPECT_EQ(after.getBrokenChart(), before.getBrokenChart() - 40 - 30);
}

}  // namespace
