/*
 * Plays the friends tab and the mail tab of the home screen against the test server, whose replies
 * the proxy can replace, refuse or hold back. Friendship and gifts are followed through two
 * accounts in turn, so what one player sends is what the other receives. Mail is followed from the
 * unread list through its attachment to the read list. Several tests feed in ids without a user
 * record, refusals or late replies and check that the lists stay correct.
 */
#include "core/MsgManager.h"
#include "engine/widgets/ScrollView.h"
#include "net/client/RemoterServers.h"
#include "net/stores/FriendCache.h"
#include "net/stores/GameCache.h"
#include "net/stores/RankingsCache.h"
#include "support/ClientTest.h"
#include "support/Logins.h"
#include "support/steps/HomeSteps.h"
#include "support/steps/HubSteps.h"
#include "ui/guide/RUIComGuide.h"

namespace {

using namespace support;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

using FriendsTab = ClientTest;
using MailTab = ClientTest;

TEST_F(FriendsTab, TwoPlayersBecomeFriendsAndExchangeAGift) {
    // The id is kept because the sample player later has to find this player in his own list.
    const int newcomer = logInAsNewPlayer(*this);
    openHomeTab(*this, "friend");
    // With no friends there are no users to ask for, so the tab must not send the request.
    EXPECT_THAT(proxy.requests("/user/users"), IsEmpty());
    addFriendById(*this, kSampleUserId);
    EXPECT_EQ(textOf("listview_friends/text_name"), "Aster");
    EXPECT_FALSE(isShown("no_friends"));
    tapInHomeItem(*this, kSampleUserId, "button_action");
    // The second tap goes to the same button after the gift was sent, and must not lead to another
    // donation.
    tapAt(centerOf("button_action"));
    settle();
    EXPECT_THAT(proxy.requests("/donation"), SizeIs(1));

    logInAsSamplePlayer(*this);
    openHomeTab(*this, "friend");
    // Sends a gift back, which is the one the newcomer takes at the end.
    tapInHomeItem(*this, newcomer, "button_action");
    tapAndSettle("button_donated");
    screenshot("home_gifts");
    EXPECT_TRUE(showsText(kNewPlayerNickname));
    const int stamina = user().getMuscle();
    // The buttons are gathered once, before the taps change the list. Each gift is worth one
    // stamina, so three of them give the 3 expected below.
    for (engine::Node* button : findAll("listview_donates/button_action")) {
        tapAt(centerOf(button));
        settle();
    }
    EXPECT_EQ(user().getMuscle(), stamina + 3);
    EXPECT_FALSE(isShown("listview_page/friend/image_notice"));

    reachLoginChoice(*this);
    tapAndSettle("quick_login");
    closeStartPanels(*this);
    openHomeTab(*this, "friend");
    tapAndSettle("button_donated");
    const int newcomersStamina = user().getMuscle();
    tapAndSettle("listview_donates/button_action");
    EXPECT_EQ(user().getMuscle(), newcomersStamina + 1);
    EXPECT_EQ(server().user(newcomer).getMuscle(), newcomersStamina + 1);
}

TEST_F(FriendsTab, AFriendIsListedOnceAndStrangersToTheStoreDoNoHarm) {
    constexpr int kUnknown = 77;
    constexpr int kNewFriend = 10001;
    logInAsSamplePlayer(*this);
    // Puts a friend into the store for whom no user record exists. The tab still has to list him
    // by his id.
    stores().getFriendCache()->addFriend(kUnknown);
    stores().getFriendCache()->setNotFriendReceived({kUnknown, 10002});
    stores().getFriendCache()->setFriendReceived({10008});
    model::RankingB& board = *stores().getRankingsCache()->getPowerCache();
    board.setFriends({kUnknown, kSampleUserId});
    // The real friends are loaded before the proxy starts to answer with an empty list. In the
    // other order they would be as unknown as 77.
    servers().getUsers({10002, 10004, 10005, 10008, 10010}, {});
    settle();
    proxy.on("/user/users", Fault::answer("[]"), 2);
    openHomeTab(*this, "friend");

    addFriendById(*this, kNewFriend);
    // The reply confirms a friend who is already there; neither the tab nor the rankings may list
    // him twice.
    proxy.on("/user/friend/", Fault::answer(R"({"id": 10001})"));
    addFriendById(*this, kNewFriend);
    EXPECT_THAT(homeItemIds(), ElementsAre(kUnknown, 10002, 10004, 10005, 10008, 10010, kNewFriend));
    EXPECT_THAT(board.getFriends(), ElementsAre(kUnknown, kNewFriend, kSampleUserId));

    tapAndSettle("button_add_friend");
    screenshot("home_add_friend");
    tapAndSettle("button_yes");
    EXPECT_THAT(proxy.requests("/user/friend/0"), SizeIs(1)) << "the field starts empty";
    tapAndSettle("button_ok_mid");

    tapAndSettle("button_donated");
    screenshot("home_gifts_received");
    // Three ids were set as givers, but 77 has no record and is left out. The last button belongs
    // to the gift already received and is disabled.
    ASSERT_THAT(findAll("button_action"), SizeIs(2));
    EXPECT_FALSE(dynamic_cast<engine::Widget&>(*findAll("button_action").back()).isEnabled());
    tapAndSettle("button_image");
    screenshot("home_friend_card");
}

TEST_F(FriendsTab, TheGuideExplainsFriendsAndMailOnce) {
    logInAsSamplePlayer(*this);
    enterUserHome(*this);
    // An empty record makes the steps due again. What the home screen itself explains is dismissed
    // first, or it would be taken for the guide of the friends tab.
    game().getRUIComGuide()->initGuidePos({});
    settle();
    dismissGuide(*this);
    for (const bool isFirstVisit : {true, false}) {
        for (const char* tab : {"friend", "mail"}) {
            openHomeTab(*this, tab);
            EXPECT_EQ(game().getRUIComGuide()->isRunning(), isFirstVisit) << tab;
            dismissGuide(*this);
        }
    }
}

TEST_F(MailTab, AnAttachmentIsTakenOnce) {
    logInAsSamplePlayer(*this);
    openHomeTab(*this, "mail");
    const std::vector<int> mails = homeItemIds();
    ASSERT_THAT(mails, SizeIs(2));
    // Gold and Gems are added up, so the test holds whichever of the two the attachment contains.
    const int wealth = user().getGold() + user().getBrokenChart();

    tapInHomeItem(*this, mails[1], "title");
    screenshot("home_letter");
    // The refusal meets the first attempt alone. The mail must stay in the list, so that the
    // second attempt can take the attachment.
    proxy.on("/user/email/", Fault::refuse(1));
    tapAndSettle("button_receive");
    tapAndSettle("button_ok_mid");
    EXPECT_EQ(homeItemIds(), mails);
    tapAndSettle("button_receive");
    EXPECT_GT(user().getGold() + user().getBrokenChart(), wealth);
    // One unread mail is left, which keeps the notice up until that one is taken too.
    EXPECT_TRUE(isShown("listview_page/mail/image_notice"));

    tapInHomeItem(*this, mails[0], "title");
    tapAndSettle("button_receive");
    EXPECT_TRUE(isShown("no_mails"));
    EXPECT_FALSE(isShown("listview_page/mail/image_notice"));

    tapAndSettle("button_readed");
    screenshot("home_mail_read");
    EXPECT_EQ(homeItemIds().back(), mails[0]);
    tapInHomeItem(*this, mails[0], "title");
    EXPECT_FALSE(isShown("button_receive"));
    expectClientMatchesServer(*this);
}

TEST_F(MailTab, AnAnnouncementIsNotTheMailOfItsId) {
    logInAsSamplePlayer(*this);
    // In the raw string the doubled backslash reaches the JSON parser, which leaves a backslash
    // and an n as two characters. The list drops them and the letter turns them into line breaks,
    // ten lines in all, enough to make the text scroll.
    proxy.on("/user/emails", Fault::answer(R"([{"id": 1, "title": "Long", "createTime": "2026-01-02 03:04:05",
        "content": "a\\nb\\nc\\nd\\ne\\nf\\ng\\nh\\ni\\nj"}])"));
    openHomeTab(*this, "mail");
    EXPECT_EQ(textOf("mails_listview/content"), "abcdefghij");
    EXPECT_EQ(textOf("mails_listview/time"), "2026-01-02");
    tapInHomeItem(*this, 1, "title");
    EXPECT_THAT(textOf("text_context"), testing::StartsWith("a\nb"));
    EXPECT_GT(find<engine::ScrollView>("scrollview_context")->getMaxScrollOffset(), 0);
    tapAndSettle("panel_mail_info/button_close");

    tapAndSettle("button_announcement");
    screenshot("home_mail_news");
    // The announcement has id 1 as well, like the mail opened before, and must bring up its own
    // text.
    tapInHomeItem(*this, 1, "title");
    tapAndSettle("closebtn");
    screenshot("home_letter_news");
    EXPECT_FALSE(isShown("button_receive"));
    EXPECT_FALSE(showsText("<p>"));
    EXPECT_THAT(textOf("text_context"), testing::Not(testing::StartsWith(textOf("text_title"))));
    EXPECT_THAT(textOf("text_context"), testing::HasSubstr(".\n\n")) << "paragraphs are set apart";
}

TEST_F(MailTab, TheReplyMayComeAfterTheTabHasGone) {
    logInAsSamplePlayer(*this);
    enterUserHome(*this);
    proxy.on("/user/emails", Fault::hold());
    // Waiting is switched off while the reply is held, since it cannot arrive before the release.
    // The tab is gone by then: the late reply may raise the mail message but must not open a
    // panel.
    setWaitsForReplies(false);
    tap("listview_page/mail");
    tap("userinfo_back/button_back");
    waitForScene(RScene::EScene_Main);
    proxy.release();
    setWaitsForReplies(true);
    settle();
    EXPECT_FALSE(isShown("panel_mail_info"));
    EXPECT_TRUE(game().getMsgManager()->isRaised(MsgManager::EMSG_Mail));
}

}  // namespace
