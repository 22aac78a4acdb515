/*
 * Covers the life of the game from its launch to the background and back. The fixture starts,
 * stops and restarts the game with files that a test may replace beforehand, and time moves only
 * when a test advances or steps it. Tests that need other launch arguments stop the game first,
 * then call the startup hook and gameInit themselves. The last test needs no running game and
 * checks the resets of the play state alone.
 */
#include "core/GameManager.h"
#include "core/MsgManager.h"
#include "core/Preference.h"
#include "core/app/Startup.h"
#include "engine/Application.h"
#include "engine/files/KeyValueStore.h"
#include "scenes/helpers/MenuMusic.h"
#include "support/GameTest.h"

namespace {

using namespace support;
using Startup = GameTest;

TEST_F(Startup, ShowsTheLogoAndThenAsksForTheWelcomeScene) {
    start();
    advance(1.3F);
    screenshot("logo");
    EXPECT_EQ(scene()->getSceneModel(), RScene::EScene_Logo);
    EXPECT_NE(game().getLuaMachine(), nullptr);
    EXPECT_NE(game().getBackGroundMusicByType(EBGM_Welcome), nullptr);
    EXPECT_EQ(game().getAccountStatistics(), nullptr);
    // After 1.3 seconds the logo is still up; the request for the next scene must come within the
    // following 0.6.
    EXPECT_FALSE(logged("trans to scene:0"));
    advance(0.6F);
    EXPECT_TRUE(logged("trans to scene:0"));
}

TEST_F(Startup, SettingsAndTheScreenshotNumberSurviveARestart) {
    start();
    EXPECT_EQ(engine::KeyValueStore().getInteger("SCREENSHOT"), 1);
    // The first start has set the number to 1. A second start must find the 7 and not write 1
    // again.
    engine::KeyValueStore().setInteger("SCREENSHOT", 7);
    game().getPreference()->setMusicSoundVolume(0.25F);
    restart();
    EXPECT_EQ(game().getPreference()->getMusicSoundVolume(), 0.25F);
    EXPECT_EQ(engine::KeyValueStore().getInteger("SCREENSHOT"), 7);
}

TEST_F(Startup, ABadConfigurationStopsItWithALineThatNamesTheFile) {
    for (const std::string file : {"Config/musicplayer_config.json", "Config/deployment.conf"}) {
        assets().write(file, "{}");
        EXPECT_FALSE(tryToStart());
        EXPECT_TRUE(logged("The game cannot start: " + file));
        stop();
    }
    base::takeMissingResources();
}

TEST_F(Startup, TheDocumentDirectoryIsTheStoragePathWhenThatExists) {
    const TemporaryFolder storage;
    const std::string withoutSlash = storage.path().substr(0, storage.path().size() - 1);
    // Writing a file creates the folder Saves, which one of the cases names by a relative path.
    assets().write("Saves/kept", "");
    start();
    // The text before the plus sign is the device ID, the rest the storage path. An existing
    // folder is chosen and gets its closing slash, a relative one is looked up below the assets,
    // and a missing or absent path falls back to the default folder.
    for (const auto& [given, chosen] :
         {std::pair("id+" + withoutSlash, storage.path()), std::pair("id+" + withoutSlash + "/absent", documentDir()),
          std::pair(std::string("id"), documentDir()), std::pair(std::string("id+Saves"), assets().path() + "Saves/"),
          std::pair(std::string("id+Absent"), documentDir())}) {
        // The folder is chosen during gameInit, so each case needs a fresh launch.
        stop();
        startUpHook();
        gameInit(nullptr, nullptr, given, "model");
        EXPECT_EQ(game().getDocumentDir(), chosen) << given;
        EXPECT_EQ(sDeviceID, "id");
    }
    stop();
}

TEST_F(Startup, TheLaunchOpensAWindowOfTheConfiguredSize) {
    start();
    // A negative side makes the whole configured size invalid, so the window falls back to 1136 x
    // 640. The design size is the same in both cases.
    for (const auto& [config, size] : {std::pair(R"({"resolution": [960, 540]})", engine::Size(960, 540)),
                                       std::pair(R"({"resolution": [960, -1]})", engine::Size(1136, 640))}) {
        stop();
        assets().write("Config/PcConfig.json", config);
        startUpHook();
        gameInit(nullptr, nullptr, "id", "model");
        ASSERT_TRUE(engine::Application::getCurrent()->applicationDidFinishLaunching());
        EXPECT_EQ(engine::Director::getInstance().getFrameSize(), size);
        EXPECT_EQ(engine::Director::getInstance().getDesignSize(), engine::Size(1136, 640));
    }
}

TEST_F(Startup, TheBackgroundSilencesTheMusicAndHoldsTheFrames) {
    startOnStillScene();
    // Taking the loudness also resets it. The first 0.2 seconds are thrown away, so that sound
    // from before the switch is not counted in the second that is measured.
    const auto isAudible = [this] {
        advance(0.2F);
        takeLoudness();
        advance(1);
        return takeLoudness() > 0.01F;
    };
    playMenuMusic(EBGM_Main);
    EXPECT_TRUE(isAudible());

    // A countdown of 0 would raise the notice on the next frame, so its absence shows that no
    // frame runs in the background, though more than a second passes.
    game().setLotteryCountdown(0);
    engine::Application::getCurrent()->applicationDidEnterBackground();
    EXPECT_FALSE(isAudible());
    EXPECT_FALSE(game().getMsgManager()->isRaised(MsgManager::EMSG_ChestFree));
    engine::Application::getCurrent()->applicationWillEnterForeground();
    EXPECT_TRUE(isAudible());
    EXPECT_TRUE(game().getMsgManager()->isRaised(MsgManager::EMSG_ChestFree));

    // The same pause and return, asked for through the character codes of setGameActive.
    setGameActive('0');
    EXPECT_FALSE(isAudible());
    setGameActive('1');
    EXPECT_TRUE(isAudible());
}

TEST_F(Startup, AMusicThatIsMissingOrDamagedLeavesItsSlotEmpty) {
    startOnStillScene();
    game().initBackGroundMusic(EBGM_Mark, documentDir() + "absent.ogg");
    // The data begins with the mark of an Ogg page but holds no stream, so it fails in decoding
    // and not in the search for the file.
    game().initBackGroundMusic(EBGM_Mark, documents().write("damaged.ogg", "OggS and nothing more"));
    EXPECT_EQ(game().getBackGroundMusicByType(EBGM_Mark), nullptr);
    EXPECT_TRUE(logged("absent.ogg is not exist!"));
    base::takeMissingResources();

    loadMenuMusic(EBGM_Mark);
    const auto loaded = game().getBackGroundMusicByType(EBGM_Mark);
    ASSERT_NE(loaded, nullptr);
    // Loading a filled slot again must keep the same object, or music that is playing would be
    // replaced.
    loadMenuMusic(EBGM_Mark);
    EXPECT_EQ(game().getBackGroundMusicByType(EBGM_Mark), loaded);
}

TEST_F(Startup, TheFreeChestIsAnnouncedOnTheFrameAfterItsCountdown) {
    startOnStillScene();
    game().setLotteryCountdown(2);
    // Uses up the countdown exactly; the notice is due only on the next frame.
    step(2);
    EXPECT_FALSE(game().getMsgManager()->isRaised(MsgManager::EMSG_ChestFree));
    step();
    EXPECT_TRUE(game().getMsgManager()->isRaised(MsgManager::EMSG_ChestFree));
    // Once read, the notice must not be raised again by the countdown that has already ended.
    game().getMsgManager()->readNotice(MsgManager::EMSG_ChestFree);
    step();
    EXPECT_FALSE(game().getMsgManager()->isRaised(MsgManager::EMSG_ChestFree));
}

TEST(PlayState, EachResetKeepsWhatTheNextPlayNeeds) {
    GameManager play;
    play.storyGate = 3;
    play.schemeId = 11;
    play.props = {4};
    play.score.hp = 5;
    play.recordGameData.isRecorded = true;

    // Clears the result of one play but keeps the chosen scheme, so that the same one can be
    // played again.
    play.clearRecordGameData();
    EXPECT_EQ(play.score, Score());
    EXPECT_FALSE(play.recordGameData.isRecorded);
    EXPECT_EQ(play.schemeId, 11);

    // Clears the choice of scheme and props as well, but the story gate outlasts it.
    play.clearGameManager();
    EXPECT_EQ(play.schemeId, 0);
    EXPECT_TRUE(play.props.empty());
    EXPECT_EQ(play.storyGate, 3);
}

}  // namespace
