/*
 * Opens the ranking window from the hub and checks its boards, rows and requests. Two requests
 * feed it: one brings a board as ranked ids, the other the users behind them. The tests count
 * these on the proxy or replace their replies, and find a player's row by nickname. What was
 * fetched is kept beyond the life of the window, so tests that count requests clear the proxy's
 * record first or count from a fresh login.
 */
#include "engine/widgets/ImageView.h"
#include "engine/widgets/ListView.h"
#include "engine/widgets/Lookup.h"
#include "engine/widgets/Text.h"
#include "net/stores/FriendCache.h"
#include "support/ClientTest.h"
#include "support/steps/HubSteps.h"
#include "support/steps/ShopSteps.h"
#include "ui/ranking/PlayerBoardRow.h"
#include "ui/ranking/RankingWindow.h"

using namespace support;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

constexpr const char* kBoards = "/rankLists";
constexpr const char* kUsers = "/user/users";
// The id of the player named Marigold, which also appears in the path of the gift request below.
constexpr int kMarigold = 10001;

using Rankings = ClientTest;

int rowCount() {
    return find<engine::ListView>("listview_ranking")->getItemCount();
}

// The node names repeat in every row, so the search starts from the row of the given player.
std::string textIn(const std::string& nickname, std::string_view path) {
    return engine::child<engine::Text>(rankingRowOf(nickname), path)->getString();
}

engine::ImageView* actionOf(const std::string& nickname) {
    return engine::child<engine::ImageView>(rankingRowOf(nickname), "button_action");
}

}  // namespace

TEST(ChallengeProgress, NamesTheLastGatePassed) {
    // A stage has ten gates, and indices count from 1: 23 gives (23 - 1) / 10 + 1 = 3 and (23 - 1)
    // % 10 + 1 = 3, while 20 is still the tenth gate of stage 2. Zero and negative indices show
    // the first gate.
    for (const auto& [index, text] : {std::pair{23, "3-3"}, {20, "2-10"}, {0, "1-1"}, {-7, "1-1"}}) {
        EXPECT_EQ(challengeProgressText(index), text);
    }
}

TEST_F(Rankings, EachBoardIsFetchedOnceAndShowsItsValue) {
    logInAsSamplePlayer(*this);
    // Drops what the login sent, so the counts at the end cover the ranking window alone.
    proxy.forgetRequests();
    openRankings(*this);
    EXPECT_EQ(rowCount(), 13);
    // The row shows whole numbers, so the server's power loses its fraction before the comparison.
    EXPECT_EQ(textIn("Marigold", "panel_power/text_value"),
              std::to_string(static_cast<int>(server().user(kMarigold).getPower())));
    EXPECT_THAT(findAll("rankingLable"), SizeIs(3));
    EXPECT_THAT(findAll("userinfo_back"), SizeIs(1));
    screenshot("ranking_power");

    tapAndSettle("button_ranking_level");
    EXPECT_EQ(textIn("Marigold", "text_level"), "LV.28");
    EXPECT_EQ(textIn("Marigold", "text_buff_loss"), "-10 %");
    screenshot("ranking_level");

    tapAndSettle("button_ranking_challenge");
    EXPECT_EQ(textIn("Aster", "panel_challenge/text_value"), "3-3");
    screenshot("ranking_challenge");

    tapAndSettle("button_friend");
    EXPECT_EQ(rowCount(), 6);
    EXPECT_THAT(findAll("image_my_item_bg"), SizeIs(1));
    screenshot("ranking_friends");

    tapAndSettle("button_ranking_collection");
    EXPECT_THAT(findAll("panel_challenge"), SizeIs(6)) << "the list stays";
    // The friends filter stays on when the board changes, hence 6 rows and not 13.
    tapAndSettle("button_ranking_power");
    EXPECT_THAT(findAll("panel_power"), SizeIs(6));
    // Power, level and challenge took one request apiece. The friends lists and the return to the
    // power board took none, and one users request served them all.
    EXPECT_THAT(proxy.requests(kBoards), SizeIs(3));
    EXPECT_THAT(proxy.requests(kUsers), SizeIs(1));
}

TEST_F(Rankings, AStrangerBecomesAFriendAndGetsOneGift) {
    logInAsSamplePlayer(*this);
    openRankings(*this);
    EXPECT_FALSE(actionOf("Aster")->isTouchEnabled());
    tap(actionOf("Marigold"));
    settle();
    EXPECT_TRUE(showsText("Add Marigold as a friend?"));
    tapAndSettle("button_yes");
    EXPECT_EQ(actionOf("Marigold")->getPictureName(), "ranking/muscle_donate.png");

    for (int taps = 0; taps < 2; ++taps) {
        // Tapping the position works even if the button no longer takes touches after the first
        // gift. The second tap must not send another one.
        tapAt(centerOf(actionOf("Marigold")));
        settle();
    }
    EXPECT_THAT(proxy.requests("/friend/10001/donation"), SizeIs(1));
    EXPECT_TRUE(stores().getFriendCache()->isDonated(kMarigold));
    expectClientMatchesServer(*this);
}

TEST_F(Rankings, AnEmptyReplyIsShownAndNotAskedForAgain) {
    logInAsSamplePlayer(*this);
    // Answers every request this way, so a window that kept asking would show up in the count.
    proxy.on(kBoards, Fault::answer(""), FaultyProxy::kAlways);
    openRankings(*this);
    EXPECT_THAT(proxy.requests(kBoards), SizeIs(1));
    EXPECT_TRUE(isShown("text_empty"));
    screenshot("ranking_empty");
}

TEST_F(Rankings, UnknownUsersAndShortEquipmentListsLeaveGaps) {
    logInAsSamplePlayer(*this);
    // The board ranks users 7 and 8, but the users reply knows 8 alone, and with a single piece of
    // equipment. That leaves two rows with buttons and one with a power panel.
    proxy.on(kBoards, Fault::answer(R"({"world":{"top":[7,8]},"friends":[]})"));
    proxy.on(kUsers, Fault::answer(R"([{"id":8,"nickname":"Sparse","currentHeadImage":99,"currentEquip":[1]}])"));
    openRankings(*this);
    EXPECT_THAT(findAll("button_action"), SizeIs(2));
    EXPECT_THAT(findAll("panel_power"), SizeIs(1));
    openUserCardOf(*this, "Sparse");
    EXPECT_EQ(textOf("uc_username"), "Sparse");
}

TEST_F(Rankings, AFailedBoardIsAskedForAgainAtTheNextTap) {
    logInAsSamplePlayer(*this);
    // Refuses one request. The failed board is not kept, so the next tap on its button fetches all
    // 13 rows.
    proxy.on(kBoards, Fault::refuse(1));
    openRankings(*this);
    tapAndSettle("button_ok_mid");
    EXPECT_EQ(rowCount(), 0);
    tapAndSettle("button_ranking_power");
    EXPECT_THAT(findAll("panel_power"), SizeIs(13));
}

// Users are fetched only with a fresh board, so a kept one shows at once those that it has and a button for the others.
TEST_F(Rankings, AKeptBoardIsShownAtOnceAndAnUnknownUserGetsOnlyHisButton) {
    logInAsSamplePlayer(*this);
    // Ranks an id the client does not know in front of the player's own, whom it always knows.
    // With the users request refused, that makes one blank row and one complete one.
    const std::string board = R"({"world":{"top":[7,)" + std::to_string(user().getId()) + R"(]},"friends":[]})";
    proxy.on(kBoards, Fault::answer(board));
    proxy.on(kUsers, Fault::refuse(1));
    openRankings(*this);
    tapAndSettle("button_ok_mid");
    EXPECT_EQ(rowCount(), 0) << "the failed users request leaves the list as it was";

    proxy.forgetRequests();
    tapAndSettle("button_ranking_power");
    EXPECT_THAT(proxy.requests(kBoards), IsEmpty());
    EXPECT_THAT(proxy.requests(kUsers), IsEmpty());
    ASSERT_EQ(rowCount(), 2);
    // Id 7 comes first on the board, so its row is the front one. It has no nickname to search
    // for.
    engine::Widget* unknown = find<engine::ListView>("listview_ranking")->getItems().front();
    EXPECT_EQ(engine::child<engine::ImageView>(unknown, "button_action")->getPictureName(), "ranking/add_friend.png");
    EXPECT_EQ(engine::child<engine::Text>(unknown, "text_name")->getString(), "");
    for (const char* picture : {"button_image", "rankingLable", "headframe"}) {
        EXPECT_EQ(engine::child<engine::ImageView>(unknown, picture)->getPictureName(), "") << picture;
    }
    EXPECT_THAT(findAll("front_ranking"), IsEmpty());
    EXPECT_THAT(findAll("panel_power"), SizeIs(1));
    EXPECT_THAT(findAll("image_my_item_bg"), SizeIs(1));
    screenshot("ranking_unknown_user");
}

TEST_F(Rankings, BackClosesTheShopOverTheBoardsAndThenTheBoards) {
    logInAsSamplePlayer(*this);
    openRankings(*this);
    openShopPage(*this, GoodsType_Equip);
    tapBack(*this);
    EXPECT_FALSE(isShown("market"));
    // The first step back closed the shop alone, so the boards underneath have to take taps before
    // the second one closes them.
    tapAndSettle("button_friend");
    tapBack(*this);
    EXPECT_FALSE(isShown("listview_ranking"));

    proxy.forgetRequests();
    openRankings(*this);
    EXPECT_EQ(rowCount(), 13);
    EXPECT_THAT(proxy.requests(kBoards), IsEmpty());
    EXPECT_THAT(proxy.requests(kUsers), IsEmpty()) << "the kept board's users are known";
}

TEST_F(Rankings, TheBoardsCoverTheHubAndAReplacedWindowTakesItsNodeAway) {
    logInAsSamplePlayer(*this);
    // Measured before the boards cover the hub. A tap that got through to the button below would
    // open the boards again.
    const engine::Vec2 hubButton = centerOf("button_ranking");
    proxy.forgetRequests();
    openRankings(*this);
    tapAt(hubButton);
    settle();
    EXPECT_THAT(proxy.requests(kBoards), SizeIs(1));

    const std::size_t shown = findAll("listview_ranking").size();
    auto window = RankingWindow::create(&game());
    scene()->addChild(window->getRoot());
    // The assignment releases the first window after the second is created, and the first takes
    // its node out of the scene as it goes. The count therefore rises by one, not two.
    window = RankingWindow::create(&game());
    scene()->addChild(window->getRoot());
    EXPECT_EQ(findAll("listview_ranking").size(), shown + 1);
}
