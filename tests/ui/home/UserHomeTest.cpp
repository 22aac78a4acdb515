/*
 * Walks the home window's tabs in a running client and checks the level-progress arithmetic on
 * plain numbers. A windowed test logs in first, opens a tab by its name, acts on widgets through
 * their node names and reads back texts, pictures or item ids. Faults have to be scripted on the
 * proxy before the tab that sends the request is opened. Some tests change the client's own user
 * directly, which also has to happen before the window that shows it is built. The settings and
 * log-out tests reach further, to what lies in the document folder after a restart or a log-out.
 */
#include "core/Preference.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/LoadingBar.h"
#include "engine/widgets/Lookup.h"
#include "net/login/Credentials.h"
#include "support/ClientTest.h"
#include "support/Logins.h"
#include "support/steps/HomeSteps.h"
#include "support/steps/HubSteps.h"
#include "ui/rules/LevelProgress.h"

namespace {

using namespace support;
using testing::ElementsAre;
using testing::IsEmpty;

// These names select a tab and also become part of screenshot names. Several loops copy them into
// a std::string, since "home_" + tab would not compile with two character pointers.
constexpr std::array kTabs = {"userinfo", "equip", "headimage", "score", "friend", "mail", "setting"};

class UserHome : public ClientTest {
protected:
    // The drag starts at the middle of the slider and stays level, so a negative distance goes
    // left. The tests use -300, far enough to bring a volume to 0.
    void dragSlider(const std::string& name, float fromCenter) {
        const engine::Vec2 center = centerOf(name);
        drag(center, center + engine::Vec2(fromCenter, 0));
    }

    // Drops the first reading, so that sound heard while a fade is still running does not count.
    // The returned value covers the second two-second stretch.
    float loudnessAfterFades() {
        advance(2);
        takeLoudness();
        advance(2);
        return takeLoudness();
    }
};

TEST(LevelProgress, FollowsTheTableAndSurvivesOddLevels) {
    const std::vector<int> table = {0, 100, 300, 300, 500};
    struct Case {
        int level;
        int experience;
        LevelProgress expected;
    };
    // At level 2 the table gives a start of 100 and a next level at 300, so 150 experience is 50
    // of 200, or 0.25. The fraction is held between 0 and 1 while the raw difference may leave
    // that range, as 300 and -100 show. A full bar stands for the last level, for levels past the
    // table and for a step of zero width, such as level 3 from 300 to 300.
    for (const Case& each : std::vector<Case>{{2, 150, {50, 200, 0.25F}},
                                              {2, 400, {300, 200, 1}},
                                              {2, 0, {-100, 200, 0}},
                                              {5, 500, {0, 0, 1}},
                                              {9, 500, {0, 0, 1}},
                                              {3, 300, {0, 0, 1}},
                                              {0, 50, {0, 0, 0}}}) {
        EXPECT_EQ(levelProgress(table, each.level, each.experience), each.expected) << "level " << each.level;
    }
}

TEST_F(UserHome, ShowsOneTabAtATimeAndMakesEachOnce) {
    logInAsSamplePlayer(*this);
    enterUserHome(*this);
    EXPECT_EQ(textOf("name_back/user_name"), "Player ID: 10013");
    EXPECT_EQ(textOf("level_percnet"), "480 / 1200");
    // 480 of 1200 is 40 percent.
    EXPECT_FLOAT_EQ(find<engine::LoadingBar>("exp_bar")->getPercent(), 40);
    EXPECT_EQ(textOf("buff_text_3"), "Gold +2%");
    EXPECT_THAT(find<engine::ImageView>("dec_back5/item_pic")->getPictureName(), testing::HasSubstr("particle_garden"));
    EXPECT_TRUE(isShown("listview_page/equip/image_notice"));

    for (const std::string tab : kTabs) {
        openHomeTab(*this, tab);
        screenshot("home_" + tab);
    }
    for (const char* bar :
         {"dec_back1", "chip_bottom", "chip_top", "dec_buttons_back", "button_friends", "button_unread"}) {
        EXPECT_FALSE(isShown(bar)) << bar;
    }

    // The first round has filled the tabs. Forgetting its requests makes the second round prove
    // that going back to a tab asks the server for nothing.
    proxy.forgetRequests();
    for (const std::string tab : kTabs) {
        openHomeTab(*this, tab);
    }
    EXPECT_THAT(proxy.requests(), IsEmpty());
    tapBack(*this);
    EXPECT_EQ(scene()->getSceneModel(), RScene::EScene_Main);
}

TEST_F(UserHome, KeepsItsShapeOnASquarerScreen) {
    // A 4:3 frame has to be chosen before login, because the client starts with it.
    start({.framePixels = {1024, 768}});
    logInAsSamplePlayer(*this);
    openHomeTab(*this, "equip");
    tapAndSettle("button_flower");
    screenshot("home_equip_4_3");
    EXPECT_THAT(homeItemIds(), ElementsAre(7, 1));
}

TEST_F(UserHome, SurvivesAUserWithoutEquipmentOrLevel) {
    logInAsSamplePlayer(*this);
    // The ids 999 and 998 stand for things the client has no entry for, and level 0 lies below the
    // table. All are set before the window opens, so that building it has to cope with them.
    user().setCurrentEquip({999}).setLevel(0).setCurrentHeadImage(999).getUserEquipIdsMutable().push_back(998);
    enterUserHome(*this);
    EXPECT_EQ(find<engine::LoadingBar>("exp_bar")->getPercent(), 0);
    openHomeTab(*this, "equip");
    tapInHomeItem(*this, 4, "chip_lo_pic");
    EXPECT_THAT(proxy.requests("/user/equip"), IsEmpty());
}

TEST_F(UserHome, ListsTheBestScoresByDifficulty) {
    logInAsSamplePlayer(*this);
    // The lists checked below hold 11 and 21 for the first button and 12 for the second. Schemes
    // 31 and 41, with honour 0 and score 0, stay out of both, and so does 999.
    proxy.on("/user/schemes", Fault::answer(R"([
        {"schemeId": 11, "multipleScore": 5000, "professionScore": 59.9, "honour": 1},
        {"schemeId": 21, "multipleScore": 7000, "professionScore": 90, "honour": 2},
        {"schemeId": 31, "multipleScore": 7000, "honour": 0}, {"schemeId": 41, "multipleScore": 0, "honour": 1},
        {"schemeId": 12, "multipleScore": 9000, "honour": 1}, {"schemeId": 999, "multipleScore": 1, "honour": 1}])"));
    user().setPower(1234.9F);
    openHomeTab(*this, "score");

    EXPECT_THAT(homeItemIds(), ElementsAre(11, 21));
    // Fractions are cut and not rounded: 59.9 reads 59.0 here, and a power of 1234.9 reads 1234
    // below.
    EXPECT_EQ(textOf("score_pro"), "59.0");
    EXPECT_FALSE(engine::child(homeItem(11), "honor")->isVisible());
    EXPECT_EQ(find<engine::ImageView>("honor")->getPictureName(), "evaluation/pro_level_4.png");
    EXPECT_EQ(textOf("zhanli_score"), "1234");
    tapAndSettle("level_btn_1");
    EXPECT_THAT(homeItemIds(), ElementsAre(12));
    tapAndSettle("level_btn_3");
    EXPECT_TRUE(isShown("no_scores"));
}

TEST_F(UserHome, TakesTapsAfterItsRequestsHaveFailed) {
    logInAsSamplePlayer(*this);
    // Naming std::tuple in the first entry fixes the type for the whole list, so the second can be
    // bare braces.
    for (const auto& [tab, path, button] :
         {std::tuple{"score", "/user/schemes", "level_btn_2"}, {"mail", "/user/emails", "button_readed"}}) {
        proxy.on(path, Fault::refuse(1));
        openHomeTab(*this, tab);
        // The refusal opens a message box, which has to be closed before the tab's own button can
        // take a tap.
        tapAndSettle("button_ok_mid");
        tapAndSettle(button);
    }
    tapBack(*this);
    // The refusal was used up by one request, so the reopened window gets the real scores. This
    // also shows that a failed reply is not kept as an empty list.
    openHomeTab(*this, "score");
    EXPECT_EQ(homeItemIds().size(), 6U);
}

TEST_F(UserHome, SettingsTakeEffectAndSurviveARestart) {
    logInAsSamplePlayer(*this);
    openHomeTab(*this, "setting");
    EXPECT_GT(loudnessAfterFades(), 0.01F);
    dragSlider("panel_yinyue_slider", -300);
    EXPECT_EQ(loudnessAfterFades(), 0);
    // The music is silent by now, so whatever is heard after this tap is the sound effect of the
    // tap itself.
    tapAndSettle("button_high");
    EXPECT_GT(takeLoudness(), 0.01F);
    dragSlider("panel_yinxiao_slider", -300);
    // Called for its side effect: it empties the reading, so that the next one covers nothing but
    // the tap on the jump button.
    loudnessAfterFades();
    tapAndSettle("button_jump_open");
    EXPECT_EQ(takeLoudness(), 0);
    // A tap in the middle sets the volume to about 50, which the bar has to show again after the
    // restart.
    tapAt(centerOf("panel_yinxiao_slider"));
    tapBack(*this);
    // A new Preference reads the stored settings from the folder, so this checks what was written
    // and not what the running game holds.
    EXPECT_EQ(Preference(documentDir()).getGameEffectLevel(), Preference::EffectLevel_High) << "saved on leaving";

    restart();
    logInAsSamplePlayer(*this);
    openHomeTab(*this, "setting");
    EXPECT_EQ(find<engine::LoadingBar>("yinyue_bar")->getPercent(), 0);
    EXPECT_NEAR(find<engine::LoadingBar>("yinxiao_bar")->getPercent(), 50, 1);
    EXPECT_TRUE(find<engine::Button>("button_high")->isHighlighted());
    EXPECT_FALSE(find<engine::Button>("button_low")->isHighlighted());
    EXPECT_TRUE(game().getPreference()->isSkipPrologueEnabled());
}

TEST_F(UserHome, TheNextPlayerFindsNothingOfTheOneWhoLoggedOut) {
    logInAsSamplePlayer(*this);
    // Opening every tab loads the first player's data into the client, which gives the log-out
    // something to clear.
    for (const char* tab : kTabs) {
        openHomeTab(*this, tab);
    }
    tapAndSettle("button_quit");
    screenshot("home_log_out");
    tapAndSettle("button_no");
    // Answering no has to leave the saved login alone; the same file is gone after yes.
    EXPECT_TRUE(TokenFile(documentDir()).exists());
    tapAndSettle("button_quit");
    tapAndSettle("button_yes");
    waitForScene(RScene::EScene_WelcomePage);
    EXPECT_FALSE(TokenFile(documentDir()).exists());
    EXPECT_TRUE(isShown("quick_login"));

    const int id = logInAsNewPlayer(*this);
    enterUserHome(*this);
    EXPECT_EQ(textOf("name_back/user_name"), "Player ID: " + std::to_string(id));
    for (const std::string tab : {"equip", "headimage", "friend"}) {
        EXPECT_FALSE(isShown("listview_page/" + tab + "/image_notice")) << tab;
    }
    openHomeTab(*this, "equip");
    EXPECT_THAT(homeItemIds(), ElementsAre(4));
    tapAndSettle("chip_bm_btn_s");
    screenshot("home_equip_empty");
    openHomeTab(*this, "headimage");
    EXPECT_THAT(homeItemIds(), ElementsAre(1));
    tapAndSettle("chip_top_btn_s");
    screenshot("home_headimage_empty");
    // Pairs a tab and one of its pages with the node that must appear when the page has no items.
    for (const auto& [tab, page, emptyState] : {std::tuple{"score", "level_btn_0", "no_scores"},
                                                {"friend", "button_friends", "no_friends"},
                                                {"friend", "button_donated", "no_gifts"},
                                                {"mail", "button_readed", "no_mails"}}) {
        openHomeTab(*this, tab);
        tapAndSettle(page);
        EXPECT_THAT(homeItemIds(), IsEmpty()) << page;
        EXPECT_TRUE(isShown(emptyState));
        screenshot(std::string("home_") + emptyState);
    }
    // The mail entry comes last in the loop, so its tab is still open and this button belongs to
    // it.
    tapAndSettle("button_unread");
    EXPECT_FALSE(showsText("Lantern Cup"));

    openHomeTab(*this, "setting");
    tapAndSettle("button_quit");
    EXPECT_TRUE(isShown("button_reg")) << "a guest gets the quit box";
    screenshot("home_quit_box");
}

}  // namespace
