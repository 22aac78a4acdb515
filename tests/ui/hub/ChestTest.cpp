/*
 * Opens treasure chests through the hub and checks what the draws cost, show and grant. Logging in
 * as the sample player and opening the chest window comes first; a draw then ends in a result
 * window with a button named sure. Where the outcome matters, the proxy answers the draw with a
 * scripted award, and the tests compare the client's gold, gems and pieces with plain sums. Others
 * let the server draw and look at prices, requests or agreement between both sides.
 */
#include <algorithm>
#include <cctype>
#include <map>

#include "base/Files.h"
#include "base/Json.h"
#include "core/MsgManager.h"
#include "model/RewardRecords.h"
#include "net/json/RecordUtil.h"
#include "net/stores/GameCache.h"
#include "net/stores/PieceCache.h"
#include "support/ClientTest.h"
#include "support/Logins.h"

namespace {

using namespace support;
using model::Award;

// The free draw goes over this path too, so a script for it also decides what free_btn brings.
constexpr const char* kSingleGoldDraw = "/treasure/0/1";

Award piecesOf(int type, int id, int number) {
    return Award().setPieces({model::Piece().setPieceType(type).setPieceId(id).setPieceNumber(number)});
}

class Chests : public ClientTest {
protected:
    void open() {
        logInAsSamplePlayer(*this);
        tapAndSettle("button_baoxiang");
    }
    // The reply and the opening animation take time, so this waits for the button to exist and
    // then for the window to come to rest.
    void waitForResult() {
        waitFor("sure");
        settle();
    }
    // Confirms with a plain tap, because the wait for the result already covers the time until the
    // window rests. The prize is not confirmed here, so callers can check the price before tapping
    // sure.
    void buy(std::string_view button, const std::string& question) {
        tapAndSettle(button);
        EXPECT_TRUE(showsText(question));
        tap("button_yes");
        waitForResult();
    }
    // The two lists run in parallel: an entry in shown is what the player sees drawn, and the
    // entry at the same place in granted is what he gets for it. A script serves one draw, so a
    // second draw needs another call.
    void scriptDraw(const std::vector<Award>& shown, const std::vector<Award>& granted) {
        proxy.on(kSingleGoldDraw, Fault::answer(RecordUtil::toJSON(model::LotteryAward(shown, granted))));
    }
};

TEST_F(Chests, EachChestNamesEveryKindOfPrizeThatItsDrawsCanGive) {
    const std::map<std::string_view, std::string> kindNames = {
        {"gold", "gold"},    {"brokenChart", "gems"},     {"muscle", "stamina"},
        {"props", "charms"}, {"headImages", "portraits"}, {"equips", "gear"},
        {"pieces", "pieces"}};
    open();
    const base::JsonDocument prizes(base::readFile(servedContentFolder() + "catalogues/chests.json").value_or(""));
    int kinds = 0;
    for (const base::Json prize : prizes.root()) {
        // Currency types count from 0 and chest nodes from 1, so type 0 is checked against chest1.
        const std::string chest = "chest" + std::to_string(prize["currencyType"].asInt() + 1) + "/motto";
        std::string words = textOf(chest);
        // The parameter is an unsigned char because tolower is undefined for negative values,
        // which a plain char can hold outside ASCII.
        std::ranges::transform(words, words.begin(), [](unsigned char letter) { return std::tolower(letter); });
        for (const auto& [kind, value] : prize.members()) {
            if (kind != "currencyType" && kind != "weight") {
                ++kinds;
                // Stops the test on an unknown kind, since at() in the next check would throw for
                // it.
                ASSERT_TRUE(kindNames.contains(kind)) << kind;
                EXPECT_THAT(words, testing::HasSubstr(kindNames.at(kind))) << chest << " gives " << kind;
            }
        }
    }
    // Without this floor, a catalogue with no entries would skip every check above and still pass.
    EXPECT_GT(kinds, 20);
}

TEST_F(Chests, AFreeASingleAndATenfoldDrawAreBookedAsOnTheServer) {
    open();
    screenshot("chests");
    EXPECT_FALSE(isShown("pay1/one_btn"));
    int gold = user().getGold();
    tap("free_btn");
    // Stops partway through the opening, before the result appears, to catch the animation in the
    // picture.
    advance(1.25F);
    screenshot("chests_opening");
    waitForResult();
    EXPECT_EQ(user().getGold(), gold);
    tapAndSettle("sure");
    EXPECT_FALSE(game().getMsgManager()->isRaised(MsgManager::EMSG_ChestFree));
    EXPECT_FALSE(isShown("free_btn"));

    // 7385 seconds are 2 hours, 3 minutes and 5 seconds. Letting a little over one second pass
    // gives the label time to change and leaves it within the same minute.
    game().setLotteryCountdown(7385);
    advance(1.1F);
    EXPECT_EQ(textOf("des1"), "Free in 2 h 03 min");
    screenshot("chests_countdown");

    // Read afresh, because the prize of the free draw may have changed the gold since the first
    // reading.
    gold = user().getGold();
    buy("pay1/one_btn", "250 Gold");
    EXPECT_EQ(user().getGold(), gold - 250);
    tapAndSettle("sure");

    const int gems = user().getBrokenChart();
    buy("pay2/ten_btn", "200 Gems");
    EXPECT_EQ(user().getBrokenChart(), gems - 200);
    EXPECT_TRUE(isShown("itemback10"));
    screenshot("chests_tenfold");
    tapAndSettle("share");
    expectClientMatchesServer(*this);
}

TEST_F(Chests, ARefusedOrUnaffordableDrawSendsNothing) {
    // Changed on the server before login, so that the client receives the low balance as its own.
    server().changeUser(kSampleUserId, [](model::User& user) { user.setGold(100); });
    open();
    tapAndSettle("pay2/one_btn");
    tapAndSettle("button_no");
    tapAndSettle("pay1/ten_btn");
    EXPECT_TRUE(showsText("not have enough Gold"));
    tapAndSettle("button_yes");
    EXPECT_TRUE(isShown("cz_title_jb"));
    EXPECT_THAT(proxy.requests("/treasure/0"), testing::IsEmpty());
    EXPECT_THAT(proxy.requests("/treasure/1"), testing::IsEmpty());
}

TEST_F(Chests, ThePrizeIsGrantedOnceHoweverTheWindowIsLeft) {
    open();
    const std::vector prize{Award().setBrokenChart(7)};
    const int gems = user().getBrokenChart();
    scriptDraw(prize, prize);
    tap("free_btn");
    waitForResult();
    // Measured while the window is open, as the second tap has to hit the place of the share
    // button after sure was tapped. Both taps together may add 7 gems once.
    const engine::Vec2 share = centerOf("share");
    tap("sure");
    tapAt(share);
    settle();
    EXPECT_EQ(user().getBrokenChart(), gems + 7);

    scriptDraw(prize, prize);
    tap("free_btn");
    waitForResult();
    // Leaves the scene without confirming. The prize still counts, which makes 7 + 7 = 14 since
    // the start.
    goToScene(RScene::EScene_Main);
    EXPECT_EQ(user().getBrokenChart(), gems + 14);
}

TEST_F(Chests, AFailedOrUnreadableDrawLeavesTheButtonsAlive) {
    open();
    // One reply is a refusal, the other is readable JSON with a number where the list of awards
    // belongs. After both, an unscripted draw has to work again.
    for (const Fault& fault : {Fault::refuse(1), Fault::answer(R"({"show": 3})")}) {
        proxy.on(kSingleGoldDraw, fault);
        tap("free_btn");
        waitFor("button_ok_mid");
        settle();
        EXPECT_FALSE(isShown("sure"));
        tapAndSettle("button_ok_mid");
    }
    tap("free_btn");
    waitForResult();
}

TEST_F(Chests, UselessPrizesTurnIntoGoldAndEachIsExplained) {
    // The sample player has ZizIz (2) at full level and Merolind (18) below it, and owns the Moon Lily (7).
    open();
    const Award fullPieces = piecesOf(PieceCache::PieceType_HeadImage, 2, 3);
    const Award usefulPieces = piecesOf(PieceCache::PieceType_HeadImage, 18, 5);
    const Award ownedPieces = piecesOf(PieceCache::PieceType_Equip, 7, 2);
    // The last three entries differ between the lists: the owned gear is granted as 500 gold,
    // portrait 18 as 5 pieces and portrait 2 as 3 pieces.
    scriptDraw({fullPieces, usefulPieces, ownedPieces, Award().setEquips({7}), Award().setHeadImages({18}),
                Award().setHeadImages({2})},
               {fullPieces, usefulPieces, ownedPieces, Award().setGold(500), usefulPieces, fullPieces});
    // Prices in order the three useless grants: 3 pieces of portrait 2, 2 pieces of the gear and
    // the 3 pieces that replaced the second portrait 2. The total is 1000 + 500 + 60 + 40 + 60 =
    // 1660.
    proxy.on("/piece/to/gold", Fault::answer("[60, 40, 60]"));
    user().setGold(1000);
    tap("free_btn");
    waitForResult();
    screenshot("chests_pieces");
    tapAndSettle("sure");

    EXPECT_EQ(textOf("jinbi_number"), "1660");
    PieceCache* pieces = game().getGameCache()->getPieceCache();
    // The player had 4 pieces; 5 came as pieces and 5 in place of the portrait.
    EXPECT_EQ(pieces->getPieceByTypeAndId(PieceCache::PieceType_HeadImage, 18)->getPieceNumber(), 4 + 5 + 5);
    EXPECT_EQ(pieces->getPieceByTypeAndId(PieceCache::PieceType_HeadImage, 2), nullptr);
    for (const char* hint :
         {"3 pieces turned into 60 Gold", "2 pieces turned into 40 Gold", "Moon Lily turned into 500 Gold",
          "Merolind turned into 5 pieces", "ZizIz turned into 3 pieces turned into 60 Gold"}) {
        // The hints pass one after another, so the test steps on until it sees the next and
        // depends on their order.
        stepUntil([&] { return showsText(hint); }, 3);
    }
}

}  // namespace
