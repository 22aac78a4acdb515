/*
 * Tests how raised notices show and hide the badges subscribed to them. The tests subscribe nodes
 * under a scene, raise or read notices, and then check the visibility of the nodes or the state of
 * the notice.
 */
#include "core/MsgManager.h"
#include "support/GameTest.h"

namespace {

using enum MsgManager::EMSG;
// Must differ from EScene_Main, which stands for another scene below.
constexpr auto kHere = RScene::EScene_Logo;

class Notices : public support::GameTest {
protected:
    Notices() { startOnStillScene(); }

    MsgManager& notices() const { return *game().getMsgManager(); }

    // Hidden at first, so a visible badge proves that a notice reached it. The name matters:
    // subscribeWithParent is given just the button and has to find the badge under it.
    static engine::Ref<engine::Node> hiddenBadge() {
        auto badge = engine::Node::create();
        badge->setName("image_notice");
        badge->setVisible(false);
        return badge;
    }
};

TEST_F(Notices, ABadgeShowsWhileAnyOfItsNoticesIsRaised) {
    const auto button = engine::Node::create();
    const auto badge = hiddenBadge();
    button->addChild(badge);
    // Raised before anyone subscribes: the later subscription must show the badge at once.
    notices().receiveNotice(EMSG_EquipSkin);
    notices().subscribeWithParent(EMSG_EquipBackground, kHere, button);
    EXPECT_FALSE(badge->isVisible());
    notices().subscribeWithParent(EMSG_EquipSkin, kHere, button);
    EXPECT_TRUE(badge->isVisible());

    notices().receiveNotice(EMSG_EquipBackground);
    notices().readNotice(EMSG_EquipSkin);
    // One badge serves two notices, so reading the first must not hide it while the second is
    // still raised.
    EXPECT_TRUE(badge->isVisible());
    notices().readNotice(EMSG_EquipBackground, badge);
    EXPECT_FALSE(badge->isVisible());
}

TEST_F(Notices, BadgesThatAreElsewhereClearedDeadOrAbsentAreLeftAlone) {
    const auto elsewhere = hiddenBadge();
    const auto cleared = hiddenBadge();
    notices().subscribe(EMSG_Mail, RScene::EScene_Main, elsewhere);
    notices().subscribe(EMSG_Mail, kHere, cleared);
    notices().cleanSubscribers(kHere);
    // A parent without a badge. On the next line the badge's only Ref is a temporary that ends
    // with the statement, so the manager is left with a subscriber that is gone.
    notices().subscribeWithParent(EMSG_Mail, kHere, engine::Node::create().get());
    notices().subscribe(EMSG_Mail, kHere, hiddenBadge().get());

    notices().receiveNotice(EMSG_Mail);
    // Reading a notice that was never raised must do nothing.
    notices().readNotice(EMSG_ChestFree);
    EXPECT_TRUE(notices().isRaised(EMSG_Mail));
    EXPECT_FALSE(elsewhere->isVisible());
    EXPECT_FALSE(cleared->isVisible());
}

TEST_F(Notices, ALoginRaisesThoseThatItsUserImplies) {
    const auto raisedFor = [this](const model::User& user) {
        // Clears what the previous user raised, so each result depends on the given user alone.
        notices().clearNotices();
        notices().initNoticeWithUser(user);
        return std::array{notices().isRaised(EMSG_MonthCardAward), notices().isRaised(EMSG_LoginAward),
                          notices().isRaised(EMSG_FriendDonation)};
    };
    model::User player;
    EXPECT_THAT(raisedFor(player), testing::ElementsAre(true, false, false));
    // The setters change the same user step by step, so the last case still has the super award
    // received. Days {1, 2, 3} raise no login award, {1, 2, 4} do.
    player.setIsSuper(true).setIsReceiveSuperAward(true).getLoginAwardMutable().setReceivedDays({1, 2, 3});
    EXPECT_THAT(raisedFor(player), testing::ElementsAre(false, false, false));
    player.getLoginAwardMutable().setReceivedDays({1, 2, 4});
    player.getUserFriendsMutable().setNotReceive({7});
    EXPECT_THAT(raisedFor(player), testing::ElementsAre(false, true, true));
}

}  // namespace
