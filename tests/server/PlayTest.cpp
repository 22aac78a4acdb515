#include "ServerFixture.h"
#include "support/FaultyProxy.h"

namespace {

using testing::ElementsAre;

class ServerPlay : public ServerFixture {
protected:
    model::RichAward playFree(int chartId, const std::string& result, const std::string& props = "[]") {
        send("POST /user/free/scheme/" + std::to_string(chartId) + "/start", props);
        return send("POST /user/free/scheme/result", result).as<model::RichAward>();
    }

    Status playRun(const std::string& path, bool isAlive) {
        send("POST /user/" + path + "/start", "[]");
        return client.game("POST /user/" + path + "/result", runResult(isAlive)).status;
    }
};

TEST_F(ServerPlay, AClearIsBookedAsTheClientBooksIt) {
    asNewPlayer();
    change([](model::User& user) { user.setGold(0).setMuscle(3).setExperience(90); });
    const model::RichAward reply = playFree(11, songResult(11, 4, 50000, 80, {1}), "[1]");

    // The clover adds half the gold, and the first head image 2 % of the experience.
    EXPECT_THAT(reply.getAwards(),
                ElementsAre(model::Award().setGold(95).setExperience(48), model::Award().setGold(48).setExperience(1)));
    const model::User user = stored();
    EXPECT_EQ(user.getGold(), 95 + 48);
    EXPECT_EQ(user.getExperience(), 90 + 49);
    EXPECT_EQ(user.getLevel(), 2);
    EXPECT_EQ(user.getMuscle(), 6);
    EXPECT_EQ(user.getUserProps().front(), model::UserProp(1, 1));
    EXPECT_EQ(user.getPower(), 80);
    EXPECT_TRUE(chart(12).getUnlockFlag());
    EXPECT_FALSE(chart(13).getUnlockFlag());

    // A higher score with less accuracy lowers the honour and the power; a lower score changes nothing.
    playFree(11, songResult(11, 3, 60000, 70));
    playFree(11, songResult(11, 8, 59999, 100));
    EXPECT_EQ(stored().getPower(), 70);
    EXPECT_EQ(chart(11).getHonour(), 3);
    EXPECT_EQ(chart(11).getMultipleScore(), 60000);
    EXPECT_EQ(chart(11).getProfessionScore(), 80);
}

TEST_F(ServerPlay, AResultSentAgainGetsTheSameAnswerAndPaysOnce) {
    asNewPlayer();
    support::FaultyProxy proxy(local.address());
    client.address = proxy.address();
    const std::string request = "POST /user/free/scheme/result";
    const int goldBefore = stored().getGold();
    send("POST /user/free/scheme/11/start", "[]");

    proxy.on("/result", support::Fault::dropAfter());
    client.requestId = "first";
    ASSERT_EQ(client.game(request, songResult(11, 3)).httpCode, -1);
    const model::User paid = stored();
    local.stop();
    local.start();
    const auto again = send(request, songResult(11, 3)).as<model::RichAward>();
    EXPECT_EQ(paid.getGold(), goldBefore + again.getAwards().at(0).getGold());
    EXPECT_TRUE(stored() == paid);
    EXPECT_EQ(client.game(request, songResult(11, 3, 50001)).status, Status::NoPlayBegun);
    client.requestId = "second";
    EXPECT_EQ(client.game(request, songResult(11, 3)).status, Status::NoPlayBegun) << "a new id is a new result";

    client.requestId.clear();
    playFree(11, songResult(11, 3));
    EXPECT_GT(stored().getGold(), paid.getGold()) << "a new play with an equal result is paid";
}

TEST_F(ServerPlay, ARandomPropIsPaidWhenDrawnAndTakesNoneFromTheStock) {
    asNewPlayer();
    change([](model::User& user) { user.setGold(100'000); });
    const model::User before = stored();
    const auto bonusGold = [&] { return playFree(11, songResult(11, 3, 1, 80, {1})).getAwards().at(1).getGold(); };
    int draws = 1;
    while (send("POST /user/random/prop", R"({"model":0,"modelId":1,"cost":50})").body != "1") {
        ASSERT_LT(++draws, 1000);
    }
    EXPECT_EQ(stored().getGold(), before.getGold() - 50 * draws);
    EXPECT_EQ(bonusGold(), 48);
    EXPECT_EQ(bonusGold(), 0) << "the draw is used up";
    EXPECT_EQ(stored().getUserProps(), before.getUserProps());
}

TEST_F(ServerPlay, AStoryChapterMovesOnWithEachClear) {
    asNewPlayer();
    change([](model::User& user) { user.setCurrentStoryGate(5); });
    send("POST /user/stories/start");
    send("POST /user/stories/start");
    EXPECT_EQ(client.game("POST /user/story/6/scheme/41/start", "[]").status, Status::Locked);
    const auto play = [&](int gate, int chartId, int honour) {
        const std::string scheme = "/scheme/" + std::to_string(chartId);
        send("POST /user/story/" + std::to_string(gate) + scheme + "/start", "[]");
        send("POST /user/story/" + std::to_string(gate % 5) + scheme + "/result", songResult(chartId, honour));
    };
    play(6, 11, 1);
    for (int gate = 1; gate <= 4; ++gate) {
        play(5 + gate, gate * 10 + 1, 2);
    }
    EXPECT_EQ(stored().getCurrentStoryGate(), 10);
    const auto scores = send("GET /user/story").as<std::vector<model::UserStory>>();
    ASSERT_EQ(scores.size(), 4U);
    EXPECT_EQ(scores.back(), model::UserStory(userId, 9, 41, 50000, 80, 2));
}

TEST_F(ServerPlay, GatesPayTheirFirstAwardOnceAndCostStaminaFromTheEighth) {
    asNewPlayer();
    change([](model::User& user) { user.setGold(0); });
    client.requestId = "a lost run";
    EXPECT_EQ(playRun("challenge/gate/1", false), Status{100007});
    EXPECT_EQ(client.game("POST /user/challenge/gate/1/result", runResult(false)).status, Status{100007});
    EXPECT_EQ(client.game("POST /user/challenge/gate/1/result", runResult(true)).status, Status::NoPlayBegun);
    EXPECT_EQ(stored().getGold(), 0);
    client.requestId.clear();

    for (const int gate : {1, 2, 3, 4, 5, 6, 7, 1}) {
        EXPECT_EQ(playRun("challenge/gate/" + std::to_string(gate), true), Status::Ok);
    }
    EXPECT_EQ(stored().getGold(), 7 * 100 + 20);
    EXPECT_EQ(stored().getMuscle(), 20);

    // The gates' own experience carries a player through two chapters.
    for (int gate = 8; gate <= 20; ++gate) {
        EXPECT_EQ(playRun("challenge/gate/" + std::to_string(gate), true), Status::Ok);
    }
    EXPECT_EQ(stored().getMuscle(), 20 - 13);

    const int gems = stored().getBrokenChart();
    send("POST /user/challenge/gate/21/unlock");
    EXPECT_EQ(stored().getCurrentChallengeGate(), 21);
    EXPECT_EQ(stored().getBrokenChart(), gems - 150 + 10);
}

TEST_F(ServerPlay, AnActivityPaysLessOnceItIsFinished) {
    asNewPlayer();
    const int gold = stored().getGold();
    EXPECT_EQ(playRun("activity/normal/1", false), Status::RunFailed);
    EXPECT_EQ(playRun("activity/normal/1", true), Status::Ok);
    EXPECT_EQ(playRun("activity/normal/1", true), Status::Ok);
    EXPECT_EQ(stored().getGold(), gold + 300 + 80);
    EXPECT_THAT(send("GET /user/activities/normal/passed").as<std::vector<int>>(), ElementsAre(1));
}

TEST_F(ServerPlay, ARunPassesOnlyWithLifeAClearingHonourAndHalfOfItsJudgementsHit) {
    struct Case {
        const char* what;
        const char* bHaveLife;
        int honour;
        const char* accuracy;
        const char* detail;
        Status status;
    };
    // The counts are the three perfects, great, bad and miss, then the longest combo.
    const std::vector<Case> cases = {
        {"no note hit, life left", "true", 3, "100", "[0,0,0,0,0,12,0]", Status::RunFailed},
        {"nothing judged", "true", 3, "100", "[]", Status::RunFailed},
        {"every note hit without its flower, some bad", "true", 3, "42.1", "[4,0,0,9,4,0,6]", Status::Ok},
        {"three bad and seven missed", "true", 3, "20", "[0,0,0,0,3,7,1]", Status::RunFailed},
        {"one hit short of half", "true", 3, "35", "[5,0,0,0,0,6,5]", Status::RunFailed},
        {"exactly half hit", "true", 3, "35", "[3,0,0,2,1,6,6]", Status::Ok},
        {"life ran out", "false", 1, "100", "[12,0,0,0,0,0,12]", Status::RunFailed},
        {"alive, honour that fails", "true", 1, "100", "[12,0,0,0,0,0,12]", Status::RunFailed},
    };
    asNewPlayer();
    for (const Case& each : cases) {
        const int gold = stored().getGold();
        send("POST /user/challenge/gate/1/start", "[]");
        const std::string result = std::string(R"({"hp" : 40.000000, "bHaveLife" : )") + each.bHaveLife +
                                   R"(, "bAllCombo" : false, "multipleScore" : 0, "professionScore" : )" +
                                   each.accuracy + R"(, "evaluation" : 0, "honour" : )" + std::to_string(each.honour) +
                                   R"(, "detail" : )" + each.detail + R"(, "schemeResults" : [{ "schemeId" : 1}]})";
        const WireReply reply = client.game("POST /user/challenge/gate/1/result", result);
        EXPECT_EQ(reply.status, each.status) << each.what;
        EXPECT_EQ(stored().getGold() > gold, each.status == Status::Ok) << each.what;
        EXPECT_EQ(stored().getCurrentChallengeGate() == 1, each.status == Status::Ok) << each.what;
        change([](model::User& user) { user.setCurrentChallengeGate(0); });
    }
}

TEST_F(ServerPlay, ATrialChartIsNotOwnedUntilItIsBought) {
    asNewPlayer();
    EXPECT_EQ(send("GET /user/free/experience/query").body, "[]");
    asSamplePlayer();
    EXPECT_EQ(send("GET /user/free/experience/query").as<std::vector<model::StudySchemes>>().size(), 4U);
    playFree(71, songResult(71, 3));
    EXPECT_FALSE(chart(71).hasSchemeId());
    send("POST /user/goods/102");
    EXPECT_EQ(chart(71).getMultipleScore(), 50000);
    EXPECT_TRUE(chart(72).getUnlockFlag()) << "the clear on trial came along";
    EXPECT_FALSE(chart(82).getUnlockFlag()) << "the trial's unlock is not his own";
    send("POST /user/free/scheme/82/start", "[]");
    send("GET /user/schemes");
    EXPECT_EQ(client.game("POST /user/free/scheme/82/start", "[]").status, Status::Locked) << "the trial has ended";
    EXPECT_EQ(client.game("POST /user/free/scheme/72/start", "[]").status, Status::Ok);
}

}  // namespace
