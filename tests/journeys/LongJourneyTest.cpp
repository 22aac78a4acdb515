/*
 * Plays whole days through the game's own screens and compares what the client then holds with
 * what the server stored. Fixture helpers wrap the taps of one activity each, and the tests string
 * them into episodes on one account, so later episodes live on what earlier ones earned, bought or
 * unlocked. expectChanges() shows that an episode had an effect on the client, and station() that
 * the server agrees. The last test turns this round: it alters the client's state alone and
 * expects the comparison to report it.
 */
#include "net/stores/AlbumCache.h"
#include "net/stores/FriendCache.h"
#include "net/stores/GameCache.h"
#include "net/stores/MusicCache.h"
#include "net/stores/PieceCache.h"
#include "play/MusicPlayer.h"
#include "support/Fingers.h"
#include "support/GameTest.h"
#include "support/Holdings.h"
#include "support/Logins.h"
#include "support/steps/HomeSteps.h"
#include "support/steps/HubSteps.h"
#include "support/steps/PropSteps.h"
#include "support/steps/RunSteps.h"
#include "support/steps/ScoreSteps.h"
#include "support/steps/ShopSteps.h"
#include "support/steps/SongSteps.h"
#include "support/steps/StorySteps.h"

namespace {

using namespace support;
using namespace std::chrono_literals;
using testing::Contains;
using testing::StartsWith;

/// Late enough for a mix of grades, so that scores and awards have fractions to round.
constexpr double kSloppyMs = 44;

/// The client books most prices and awards itself, so each journey ends, and stops on its way, with a new login.
class LongJourney : public GameTest {
protected:
    /// Fails unless the episode changes each of these holdings: a tap that bought nothing would agree with any server.
    void expectChanges(const std::vector<std::string>& names, const std::function<void()>& episode) {
        // Only the two ends of the episode are compared, so a holding that is gained and spent
        // again within it does not show. Changes beyond the given names are no failure.
        const Holdings before = holdingsOf(game());
        episode();
        const std::vector<std::string> changes = differences(before, holdingsOf(game()));
        for (const std::string& name : names) {
            // The names are prefixes: "pieces" accepts a change of pieces of whatever kind,
            // "pieces 19" only a line that begins with exactly that.
            EXPECT_THAT(changes, Contains(StartsWith(name)));
        }
    }

    // One journey makes the same check several times, so the name goes into the trace to tell
    // which stop failed.
    void station(const std::string& name) {
        SCOPED_TRACE(name);
        expectClientMatchesServer(*this);
    }

    // Each path is waited for before its tap, because it may belong to a box that only the tap
    // before opens. A list therefore reads as a sequence of screens, and its order matters.
    void tapAll(std::initializer_list<std::string_view> paths) {
        for (const std::string_view path : paths) {
            waitFor(path);
            settle();
            tapAndSettle(path);
        }
    }

    // A guide may come up over the scene that follows the score, and would be in the way of the
    // next taps.
    void leaveScoreScene() {
        passScoreScene(*this);
        settle();
        dismissGuide(*this);
    }

    // Needs a run that is already entered; both startSong() and the end of the song happen here.
    void playSloppily() {
        startSong(*this);
        finishSong(*this, kSloppyMs);
    }

    // Goes to the hub first, so it can follow an episode that ended in another scene.
    void playGate(int chapter, int gate) {
        returnToHub(*this);
        openChapter(*this, chapter);
        dismissGuide(*this);
        selectGate(*this, gate);
        startRun(*this);
        playRunPerfectly(*this);
        leaveScoreScene();
    }

    // Does not go by the hub: it expects to stand in the story already and leaves through the
    // film, so calls can follow each other gate by gate.
    void playStoryGate() {
        startStoryPlay(*this);
        playSloppily();
        passScoreScene(*this);
        skipFilm(*this);
    }

    // The tab is the path of the button that picks the event, such as "button_activity_daily".
    void playEvent(std::string_view tab) {
        returnToHub(*this);
        enterMode(*this, RScene::EScene_ActivityMode);
        tapAndSettle(tab);
        startRun(*this);
        playRunPerfectly(*this);
        leaveScoreScene();
    }

    // Stops at the prop selection, so that the caller can buy or toggle props before
    // startFromPropSelection().
    void chooseFreeChart(int schemeId) {
        returnToHub(*this);
        enterMode(*this, RScene::EScene_FreeMode);
        selectChart(*this, schemeId);
        openPropSelection(*this);
    }

    // Lets the song run a little before the pause. Afterwards it is at its beginning again, and
    // the caller has to play it from there.
    void restartFromThePause() {
        startSong(*this);
        advance(2);
        tapAll({"button_pause", "button_restart"});
    }

    // Nothing is tapped after the start, so the missed notes bring up the offer to revive, which
    // gets a long wait of 120. Returns only once the music plays again, so that finishSong() can
    // take over.
    void dieAndRevive() {
        startSong(*this);
        waitFor("button_reborn", 120);
        tapAll({"button_reborn"});
        stepUntil([] { return musicPlayer().isPlaying(); });
    }

    // The free draw comes first and has no question to confirm, unlike the paid ones. A path given
    // twice draws twice, and an empty list leaves just the free draw.
    void openChests(std::initializer_list<std::string_view> paidDraws) {
        returnToHub(*this);
        tapAll({"button_baoxiang", "free_btn", "sure"});
        for (const std::string_view draw : paidDraws) {
            tapAll({draw, "button_yes", "sure"});
        }
        tapAll({"close_btn"});
    }

    // Closes the offers at the end, so that the next top-up can start from the same counters.
    void topUp(std::string_view counter, std::string_view offer) {
        tapAll({counter, offer, "button_yes", "button_ok", "close_btn"});
    }

    void shop(std::initializer_list<int> goodsIds) {
        for (const int id : goodsIds) {
            buyInShop(*this, id);
            // Only some purchases bring up this box, so it is looked for with isShown(); tapAll()
            // would wait for a button that need not come.
            if (isShown("button_ok")) {
                tapAndSettle("button_ok");
            }
        }
        tapBack(*this);
    }

    // Acts on the home tab that is open: 13 is a piece of equipment under "equip", while 2 is a
    // head image under "headimage".
    void choose(int itemId) {
        tap(homeItem(itemId));
        settle();
    }

    // The button decides between lighting, upgrading and buying; the two boxes that follow are the
    // same for all three.
    void improve(int itemId, std::string_view button) {
        tapInHomeItem(*this, itemId, button);
        tapAll({"button_yes", "compose_sure_btn"});
    }

    void receiveMail(int mailId) {
        openHomeTab(*this, "mail");
        choose(mailId);
        tapAll({"button_receive"});
    }
};

TEST_F(LongJourney, OfANewPlayerThroughThreeDays) {
    logInAsNewPlayer(*this);

    // The third play repeats a gate that is already passed, so the booking for a repeat is
    // compared with the server too.
    expectChanges({"level", "experience", "gold", "challenge gate"}, [&] {
        playGate(1, 1);
        playGate(1, 2);
        playGate(1, 1);
    });
    expectChanges({"brokenChart", "prop 4"}, [&] { receiveMail(1); });
    expectChanges({"story gate", "muscle"}, [&] {
        returnToHub(*this);
        openStoryChapter(*this);
        playStoryGate();
    });
    // A restart, a revival and a full finish fall into one run. Chart 22 is expected to change
    // although only 21 is played.
    expectChanges({"chart 21", "chart 22", "power", "prop 4", "prop 7", "brokenChart"}, [&] {
        chooseFreeChart(21);
        buyProp(*this, 3);
        for (const int prop : {3, 4, 7}) {
            toggleProp(*this, prop);
        }
        startFromPropSelection(*this);
        restartFromThePause();
        dieAndRevive();
        finishSong(*this);
        leaveScoreScene();
    });
    // The test server's seed makes each of these three draws a prize of pieces.
    expectChanges({"pieces"}, [&] { openChests({"pay1/one_btn", "pay2/one_btn"}); });
    // The friend has to be added first, since the gift button sits in that friend's own entry.
    expectChanges({"friends", "gifts sent"}, [&] {
        openHomeTab(*this, "friend");
        addFriendById(*this, kSampleUserId);
        tapInHomeItem(*this, kSampleUserId, "button_action");
    });
    station("the first day");

    comeBackAfter(*this, 24h);
    expectChanges({"gold", "muscle", "brokenChart"}, [&] {
        topUp("button_gold", "cz_item_btn3");
        topUp("button_power", "cz_item_btn1");
    });
    // The last two digits of these goods are the item's own number: 214 brings chart 14, 251 chart
    // 51, 302 head image 2 and 513 the equipment 13 that is put on next.
    expectChanges({"chart 14", "chart 51", "head image 2", "equipment"}, [&] { shop({214, 251, 302, 513}); });
    expectChanges({"worn head image", "worn equipment"}, [&] {
        openHomeTab(*this, "headimage");
        choose(2);
        openHomeTab(*this, "equip");
        tapAndSettle("button_skin");
        choose(13);
    });
    expectChanges({"level", "gold"}, [&] { playEvent("button_activity_daily"); });
    station("the second day");

    // Changed on the server after the station, so it does not count as a difference there. A day
    // later the 1 has to have grown back to 10.
    server().changeUser(user().getId(), [](model::User& user) { user.setMuscle(1); });
    comeBackAfter(*this, 24h);
    EXPECT_EQ(user().getMuscle(), 10);
    chooseFreeChart(51);
    startFromPropSelection(*this);
    restartFromThePause();
    letSongPass(*this);
    leaveScoreScene();
    EXPECT_LT(user().getMuscle(), 10);
    // The run took some muscle; after nine more minutes the client's own count has to reach 10
    // again before it is compared.
    server().advance(9min);
    stepUntil([&] { return user().getMuscle() == 10; });
    station("the third day");

    enterMode(*this, RScene::EScene_ActivityMode);
    EXPECT_TRUE(isShown("image_passed"));
    openHomeTab(*this, "mail");
    EXPECT_THAT(homeItemIds(), testing::IsEmpty());
}

// Leans on what the sample account already has, such as its month card, mail 2 and friend 10002.
TEST_F(LongJourney, OfAMonthCardHolderThroughTwoDays) {
    logInAsSamplePlayer(*this);

    expectChanges({"month card award", "sign-in days"}, [&] {
        tapAll({"button_mouth_card", "button_action", "sure", "button_close"});
        // The last path names its panel because the month card's panel has a "button_close" as
        // well.
        tapAll({"button_login_award", "panel_day_3", "button_yes_mid", "sure", "panel_sign/button_close"});
    });
    expectChanges({"pieces 19"}, [&] { receiveMail(2); });
    expectChanges({"gifts sent", "gifts waiting", "gifts received", "muscle"}, [&] {
        openHomeTab(*this, "friend");
        tapInHomeItem(*this, 10002, "button_action");
        tapAll({"button_donated", "listview_donates/button_action"});
    });
    expectChanges({"head image 3", "head image 17", "head image 18", "head image 20", "worn head image"}, [&] {
        openHomeTab(*this, "headimage");
        improve(3, "chip_lo_light");
        improve(17, "chip_lo_light");
        improve(20, "chip_lo_light");
        improve(18, "chip_lo_upgrade");
        improve(19, "chip_lo_buy");
        choose(20);
    });
    expectChanges({"equipment", "pieces 15", "worn equipment"}, [&] {
        openHomeTab(*this, "equip");
        improve(15, "chip_lo_light");
        improve(21, "chip_lo_buy");
        choose(21);
    });
    // As with goods 214, 244 brings chart 44; 102 accounts for the album.
    expectChanges({"albums", "chart 72", "chart 73", "chart 44"}, [&] {
        chooseFreeChart(72);
        tapAll({"random_prop/button_buy", "button_yes"});
        advance(3);
        startFromPropSelection(*this);
        playSloppily();
        leaveScoreScene();
        shop({102, 244});
    });
    station("the first day");

    comeBackAfter(*this, 24h);
    expectChanges({"pieces"}, [&] { openChests({"pay1/ten_btn", "pay2/ten_btn", "pay2/ten_btn"}); });
    // Has to come before playGate(3, 2), which needs the chapter open.
    expectChanges({"challenge gate", "brokenChart"}, [&] {
        openChapter(*this, 3);
        tapAll({"button_unlock", "button_yes"});
    });
    expectChanges({"level", "head image 5"}, [&] {
        playGate(3, 2);
        playEvent("button_activity_special");
    });
    expectChanges({"story gate"}, [&] {
        returnToHub(*this);
        enterMode(*this, RScene::EScene_StoryMode);
        // Plays on until a gate leads out of the story scene, so the number of gates left is not
        // written down here.
        while (scene()->getSceneModel() == RScene::EScene_StoryMode) {
            playStoryGate();
        }
        tap("button_continue");
        skipFilm(*this);
    });
    station("the second day");
}

// Guards the other journeys: if the comparison overlooked a holding, their stations would pass
// without proving anything about it.
TEST_F(LongJourney, WouldNoticeWhateverTheClientBookedAlone) {
    logInAsSamplePlayer(*this);
    GameCache& stores = *game().getGameCache();
    // Each 1 must differ from what the sample account has on the server, or there is no difference
    // to find.
    user().setGold(1).setBrokenChart(1).setMuscle(1).setExperience(1).setLevel(1).setPower(1);
    user().setCurrentStoryGate(1).setCurrentChallengeGate(1).setCurrentHeadImage(1);
    game().getUserGameAward(model::Award().setEquips({13}).setHeadImages({4}).setProps({{8, 1}}));
    stores.getPieceCache()->addPieceNumberByType(PieceCache::PieceType_HeadImage, 5, 1);
    stores.getMusicCache()->getSchemeScoreByID(11)->setMultipleScore(1);
    stores.getMusicCache()->grantScheme(14, true);
    stores.getAlbumCache()->getUserAlbums()->push_back(2);
    stores.getFriendCache()->donate(10001);
    stores.getFriendCache()->receiveDonate(10002);

    const std::vector<std::string> found = differencesAfterLogin(*this);
    for (const char* name : {"gold", "brokenChart", "muscle", "experience", "level", "power", "story gate",
                             "challenge gate", "worn head image", "equipment", "head image 4", "prop 8", "pieces 5",
                             "chart 11", "chart 14", "albums", "friends", "gifts sent", "gifts received"}) {
        // A holding that is newly compared needs both a change above and its name in this list.
        EXPECT_THAT(found, Contains(StartsWith(name)));
    }
}

}  // namespace
