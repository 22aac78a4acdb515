/*
 * Asks for purchases through `BuyHelper` in a logged-in client and answers the dialogue that
 * opens. Each test first sets the balances that decide between a price question and a shortage
 * notice, then starts the purchase, settles and taps a button. The outcome is read from the texts
 * on screen, the requests recorded by the proxy and the `statuses` gathered through
 * `noteStatus()`.
 */
#include "core/GameManager.h"
#include "engine/files/FileUtils.h"
#include "net/stores/GoodsCache.h"
#include "support/ClientTest.h"
#include "ui/rules/BuyHelper.h"

using namespace support;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr int kForSixtyGold = 401;
constexpr int kForFiveGems = 419;
constexpr int kForRealMoney = 1;

class Buying : public ClientTest {
protected:
    // Hands out the stored goods themselves, so an edit through the reference changes what the
    // next purchase reads. `at` throws for an unknown id.
    model::Goods& goodsById(int id) const { return stores().getGoodsCache()->getGoods()->at(id); }
};

}  // namespace

TEST_F(Buying, TheQuestionDependsOnWhatThePlayerHoldsAndNoSendsNothing) {
    logInWithoutHub();
    struct Case {
        int goodsId, gold, brokenChart;
        bool hasMonthCard;
        std::string message, shown;
    };
    // Exactly 60 gold is enough, while 59 falls short even with 999 gems, since one currency never
    // stands in for the other. A given message replaces both the question and the shortage text,
    // and a backslash followed by n in it becomes a line break.
    const std::vector<Case> cases = {
        {kForSixtyGold, 60, 0, false, "", "Spend 60 Gold"},
        {kForSixtyGold, 59, 999, true, "", "not have enough Gold"},
        {kForFiveGems, 0, 5, false, "", "Spend 5 Gems"},
        {kForFiveGems, 999, 4, false, "", "not have enough Gems"},
        {kForFiveGems, 0, 5, true, "", "Moon Card"},
        {kForSixtyGold, 60, 0, false, "Mine\\nasks", "Mine\nasks"},
        {kForSixtyGold, 0, 0, false, "Mine too", "Mine too"},
    };
    for (const Case& each : cases) {
        user().setGold(each.gold).setBrokenChart(each.brokenChart).setIsSuper(each.hasMonthCard);
        BuyHelper::buyGoodsbyID(each.goodsId, noteStatus(), each.message);
        settle();
        EXPECT_TRUE(showsText(each.shown)) << each.shown;
        tapAndSettle("button_no");
    }
    EXPECT_THAT(proxy.requests(), IsEmpty());
    EXPECT_THAT(statuses, IsEmpty());
}

TEST_F(Buying, YesBuysAndReportsTheProductUnlessTheServerRefuses) {
    logInWithoutHub();
    const int gold = user().getGold();
    // The refusal is used up by the first attempt. Of the two rounds only the second succeeds,
    // hence one status and 60 gold gone instead of 120.
    proxy.on("/goods/", Fault::refuse(100015));
    for (int attempt = 0; attempt < 2; ++attempt) {
        BuyHelper::buyGoodsbyID(kForSixtyGold, noteStatus());
        settle();
        tapAndSettle("button_yes");
    }
    EXPECT_THAT(statuses, ElementsAre(stores().getGoodsCache()->getGoodsById(kForSixtyGold)->getProductId()));
    EXPECT_EQ(user().getGold(), gold - 60);
    EXPECT_TRUE(game().isUpdateUserInfoDisplay());
}

TEST_F(Buying, YesToAShortfallOpensTheTopUpWindowOfThatCurrency) {
    logInWithoutHub();
    user().setBrokenChart(0);
    BuyHelper::buyGoodsbyID(kForFiveGems, noteStatus());
    settle();
    tapAndSettle("button_yes");
    EXPECT_TRUE(showsText("More Gems"));
    EXPECT_THAT(proxy.requests(), IsEmpty());
}

// Of an unknown currency the value is taken as the kind of top-up window; only a kind that the window has opens it.
TEST_F(Buying, YesToAnUnknownCurrencyOpensTheTopUpWindowOfThatKindIfThereIsOne) {
    logInWithoutHub();
    const std::vector<std::string> bareScreen = shownTexts();
    // The rest of the test relies on this equality: the currency value doubles as the window kind,
    // which is why "More Stamina" opens below.
    ASSERT_EQ(goodsById(kForRealMoney).getCurrencyType(), RechargeWindowType_Muscle);
    BuyHelper::buyGoodsbyID(kForRealMoney, noteStatus());
    settle();
    EXPECT_TRUE(showsText("UNKNOWN TYPE"));
    tapAndSettle("button_yes");
    EXPECT_TRUE(showsText("More Stamina"));
    tapAndSettle("close_btn");

    // No window exists for kind 7, and 98765 is no goods id. After both, the texts on screen must
    // equal those taken before the first question.
    goodsById(kForRealMoney).setCurrencyType(7);
    BuyHelper::buyGoodsbyID(kForRealMoney, noteStatus());
    settle();
    tapAndSettle("button_yes");
    BuyHelper::buyGoodsbyID(98765, noteStatus());
    settle();
    EXPECT_EQ(shownTexts(), bareScreen);
    EXPECT_THAT(proxy.requests(), IsEmpty());
    EXPECT_THAT(statuses, IsEmpty());
}

TEST_F(Buying, ARandomPropNamesTheModeAndCostsTheDownloadedPriceOrTen) {
    logInWithoutHub();
    // Queues the server's answer before confirming, then returns the body of the latest request so
    // that mode and price can be compared as sent.
    const auto draw = [&] {
        proxy.on("/random/prop", Fault::answer("17"));
        BuyHelper::getRandomProp(noteStatus());
        settle();
        tapAndSettle("button_yes");
        return proxy.requests("/random/prop").back().body;
    };
    // 60 gold pays for exactly two draws, 50 at the downloaded price and 10 at the fallback. The
    // third request therefore meets an empty purse.
    user().setGold(60);
    documents().write("UserFiles/RandomProp.json", R"({"priceOfRandomProp": 50})");
    game().getGameManager()->gameMode = EGameMode_Challenge;
    game().getGameManager()->challengeGate = {3, 4};
    EXPECT_EQ(draw(), R"({"model":2,"modelId":3,"cost":50})");

    // Without the file the price drops to 10 within the same login, so it must be looked up for
    // each draw and not remembered.
    engine::FileUtils::removeFile(documentDir() + "UserFiles/RandomProp.json");
    game().getGameManager()->clearGameManager();
    game().getGameManager()->gameMode = EGameMode_Free;
    EXPECT_EQ(draw(), R"({"model":0,"modelId":1,"cost":10})");
    EXPECT_THAT(statuses, ElementsAre(17, 17));
    EXPECT_EQ(user().getGold(), 0);

    BuyHelper::getRandomProp(noteStatus());
    EXPECT_TRUE(showsText("not have enough Gold"));
}
