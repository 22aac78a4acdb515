/*
 * Drives whole plays through the game's scenes, from loading and the start panel over pause,
 * revive and restart to the result. It checks both what is shown and what the game state, the user
 * and the server hold afterwards. A test prepares its files, purse or network replies first, then
 * opens the scene and waits for each change of scene before it goes on. The fixtures for run lists
 * and for loading build on the common one and use its helpers.
 */
#include <filesystem>

#include "base/Files.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/LoadingBar.h"
#include "net/stores/ActivityCache.h"
#include "net/stores/EquipCache.h"
#include "net/stores/GameCache.h"
#include "play/PlayTest.h"
#include "play/modifiers/GameFactor.h"
#include "play/rules/GameBuff.h"
#include "support/Logins.h"
#include "support/steps/HubSteps.h"
#include "ui/guide/RUIComGuide.h"

using namespace support;

namespace {

constexpr const char* kSongFile = "Music/firefly_waltz.ogg";

/// With the test tuning, every fifth one that passes ends a life.
std::vector<ChartEvent> taps(int count) {
    std::vector<ChartEvent> events;
    for (int index = 0; index < count; ++index) {
        events.push_back({2.0 + index});
    }
    return events;
}

class PlayScene : public PlayTest {
protected:
    /// Wears a bare equipment that brings every modifier with an icon, and plays into the song.
    void playWithEveryIcon() {
        constexpr int kBareId = 999;
        const GameFactor everything{0, 0, true, 2, 30, 0.155f, -0.2f, 3, 4};
        stores().getEquipCache()->addEquipGameFactor(kBareId, std::make_shared<GameFactor>(everything));
        // Replaces the whole outfit, so the modifiers come from this one piece.
        user().setCurrentEquip({kBareId});
        play(taps(1));
        runTo(2500);
    }
    void waitForResult() {
        stepUntil([this] { return turnedTo(RScene::EScene_ScoreMark); });
    }
    // The play scene is already on when this is called, so Loading has to be seen first; waiting
    // for GamePlay alone could end at once with the old scene.
    void waitForNextSong() {
        waitForScene(RScene::EScene_Loading);
        waitForScene(RScene::EScene_GamePlay);
    }
    // Replaces the chart list of the activity. The state is cleared before the mode, activity and
    // chart are filled in, and the scene is opened last, so that it starts with these values.
    void openActivity(std::vector<int> schemes, int schemeId) {
        constexpr int kActivityId = 1;
        stores().getActivityCache()->getActivityById(kActivityId)->setSchemes(std::move(schemes));
        stepUntil([this] { return !game().isTurningScene(); });
        state().clearGameManager();
        state().gameMode = EGameMode_Activity;
        state().activityId = kActivityId;
        state().schemeId = schemeId;
        goToScene(RScene::EScene_GamePlay);
    }
};

TEST_F(PlayScene, AFullComboIsCelebratedBeforeTheResult) {
    play(taps(3));
    Fingers fingers(player());
    playTo(fingers, 3000);
    skipToEnd();
    // Half a second after the end the celebration is still running and holds the result back.
    advance(0.5f);
    EXPECT_FALSE(turnedTo(RScene::EScene_ScoreMark));
    screenshot("play_full_combo");
    waitForResult();
    EXPECT_EQ(state().score.honour, 8);
    EXPECT_EQ(state().score.evaluation, 6);
}

TEST_F(PlayScene, WithoutItsAnimationsThePlayGoesOnAtOnce) {
    useTestTuning();
    logIn();
    // The login is done by hand above because the files must be there to be removed, and gone
    // before the scene opens. remove() returns false for a file that does not exist, so a changed
    // path fails here instead of testing nothing.
    for (const char* file : {"flash/startBtnClicked/startBtnClicked.gaf", "flash/manfen/manfentexiao.json"}) {
        ASSERT_TRUE(std::filesystem::remove(documentDir() + file)) << file;
    }
    play(taps(3));
    Fingers fingers(player());
    playTo(fingers, 3000);
    skipToEnd();
    waitForResult();
    EXPECT_EQ(state().score.honour, 8);
    EXPECT_THAT(base::takeMissingResources(),
                testing::ElementsAre(testing::EndsWith("manfentexiao.json"), testing::EndsWith("startBtnClicked.gaf")));
}

TEST_F(PlayScene, AChartWithoutNotesIsNoClear) {
    // A tempo of 0 must not stop the play from reaching its end, and without notes the flower rate
    // has to come out as 0.
    play({{1}}, {.bpm = 0});
    skipToEnd();
    EXPECT_TRUE(turnedTo(RScene::EScene_ScoreMark));
    EXPECT_EQ(state().score.honour, 1);
    EXPECT_EQ(state().score.flowerRate, 0);
}

TEST_F(PlayScene, APauseStopsEverythingAndEndsWithACountdown) {
    play({{9, EOperation_Click, EOperationSide_Left, EOperationFlowerBorn_Circle}});
    runTo(4400);
    tapAndSettle("button_pause");
    screenshot("play_paused");
    const double pausedAtMs = player().getCurrentTimeInMs();
    const engine::Sprite* ring = spritesOf("Particle/baiquan.png").at(0);
    const float ringScale = ring->getScale();
    tapAt({500, 100});

    tap("button_start");
    advance(1.8f);
    screenshot("play_countdown");
    // At 4400 ms the flower is due in 100 ms, so a touch here would be judged if the countdown let
    // it through. The Perfect1 at 4500 further down is possible only because the note was still
    // open.
    tapAt({234, 295});
    tapAt(centerOf("button_pause"));
    advance(1.5f);
    EXPECT_EQ(player().getCurrentTimeInMs(), pausedAtMs);
    EXPECT_EQ(ring->getScale(), ringScale);
    EXPECT_EQ(player().getCombo(), 0);

    stepUntil([] { return player().isPlaying(); }, 0.5f);
    runTo(4500);
    tapAt({234, 295});
    EXPECT_EQ(score().honour, 8);
}

TEST_F(PlayScene, SpeedAndDelayAreKeptPerChartWithinTheirBounds) {
    assets().write("Config/latency.config", R"([{"DeviceName": "test", "ApiLevel": "1", "Latency": "5"},
                                                {"DeviceName": "test", "ApiLevel": "2", "Latency": "-195"}])");
    logIn();
    Preference& settings = *game().getPreference();
    openFreePlay(*this, kChartId);
    settle();
    // The delay of a chart without settings of its own comes from the latency list, here from its
    // second entry. One press on the button then takes off 5 and gives -200.
    EXPECT_EQ(textOf("delay_time"), "-195ms");
    for (const char* button : {"reduce_time", "reduce_speed", "add_speed", "flower_panel"}) {
        tap(button);
    }
    EXPECT_EQ(settings.getGameSetPreferenceBySchemeID(kChartId).delay, -200);
    EXPECT_EQ(settings.getGameSetPreferenceBySchemeID(kChartId).speed, 2);
    EXPECT_EQ(find<engine::ImageView>("flowerbtn")->getPictureName(), "continue_game/flower_0.png");

    settings.setGameSetPreferenceBySchemeID(kChartId, 99, 895);
    openFreePlay(*this, kChartId);
    settle();
    tap("add_time");
    EXPECT_EQ(textOf("delay_time"), "900ms");
    // The stored speed of 99 is shown as 9, the picture for the highest speed used here.
    EXPECT_EQ(find<engine::ImageView>("speed")->getPictureName(), "continue_game/9.png");

    settings.setAudioLatency(0);
    assets().write("Config/latency.config", "");
    // Another chart, so the settings stored above do not apply, and with the list empty the delay
    // falls back to 120.
    openFreePlay(*this, kChartId + 1);
    EXPECT_EQ(textOf("delay_time"), "120ms");
}

TEST_F(PlayScene, TheGuideExplainsThePanelOnTheFirstVisits) {
    logInAsNewPlayer(*this, Guide::Fresh);
    // One hint for each visit, in this order; a fourth visit must start no guide.
    for (const char* hint : {"set how fast the notes fall", "easier to read", "pause at any time"}) {
        openFreePlay(*this, kChartId);
        stepUntil([&] { return showsText(hint); });
        dismissGuide(*this);
    }
    openFreePlay(*this, kChartId);
    settle();
    EXPECT_FALSE(game().getRUIComGuide()->isRunning());
}

TEST_F(PlayScene, ThreeRevivesCostMoreEachTimeAndThenTheSongIsLost) {
    play(taps(30));
    servers().beginGame_FreeMode(kChartId, {}, {});
    const int gemsBefore = user().getBrokenChart();
    // Each life lasts for five missed notes, so the first one and three revives make the 20 misses
    // below. The prices add up to the 120 that both the client and the server must have taken.
    for (const char* price : {"20", "40", "60"}) {
        waitFor("button_reborn");
        settle();
        EXPECT_EQ(textOf("label_canpu"), price);
        tapAndSettle("button_reborn");
        EXPECT_EQ(score().hp, 100);
        // The life is full again at once, but the song waits for the countdown.
        EXPECT_FALSE(player().isPlaying());
    }
    waitForResult();
    EXPECT_FALSE(state().score.bHaveLife);
    EXPECT_EQ(state().score.resultCounts[EOperationResult_Miss], 20);
    EXPECT_EQ(user().getBrokenChart(), gemsBefore - 120);
    EXPECT_EQ(server().user(user().getId()).getBrokenChart(), gemsBefore - 120);
}

TEST_F(PlayScene, TheLifeBarMovesOnlyInFramesThatPlay) {
    logIn();
    openGate(2, 2);
    const auto lifeBar = [] { return find<engine::LoadingBar>("hp_loadingbar")->getPercent(); };
    const float atTheStartPanel = lifeBar();
    advance(1.5f);
    EXPECT_EQ(lifeBar(), atTheStartPanel);

    startSong(*this);
    const float atTheStart = lifeBar();
    constexpr int kFrames = 6;
    for (int frame = 0; frame < kFrames; ++frame) {
        step();
    }
    // The bar climbs 5/3 a frame, so six frames add 10.
    EXPECT_NEAR(lifeBar(), atTheStart + kFrames * 5.f / 3, 0.01f);
}

TEST_F(PlayScene, AReviveRefillsLifeBeforeItsCountdownAndJudgesNothingInIt) {
    // Five notes end the life, and the next come after the countdown.
    std::vector<ChartEvent> chart = taps(5);
    // Due from 6000 to 7500 ms, well after the fifth miss at about 3150.
    for (int index = 0; index < 4; ++index) {
        chart.push_back({12.0 + index});
    }
    play(chart);
    servers().beginGame_FreeMode(kChartId, {}, {});
    waitFor("button_reborn");
    settle();
    const double diedAtMs = player().getCurrentTimeInMs();
    const std::vector<int> counts = score().resultCounts;
    const auto lifeBar = [] { return find<engine::LoadingBar>("hp_loadingbar")->getPercent(); };
    EXPECT_EQ(lifeBar(), 0);

    tapAndSettle("button_reborn");
    advance(1.5f);
    screenshot("play_revive_countdown");
    EXPECT_FALSE(player().isPlaying());
    EXPECT_EQ(player().getCurrentTimeInMs(), diedAtMs);
    EXPECT_EQ(score().resultCounts, counts);
    EXPECT_EQ(score().hp, 100);
    // The bar moves only while the song plays, a step a frame.
    EXPECT_EQ(lifeBar(), 0);

    stepUntil([] { return player().isPlaying(); }, 2);
    Fingers fingers(player());
    playTo(fingers, diedAtMs + 500);
    EXPECT_GT(lifeBar(), 0);
    // From 0 the bar needs some 60 frames to reach 99, so half a second into the song it must
    // still be at least one step short of it.
    EXPECT_LT(lifeBar(), 99 - 5.f / 3);
    playTo(fingers, diedAtMs + 1500);
    screenshot("play_revive_after");
    playTo(fingers, 8500);
    EXPECT_EQ(score().resultCounts[EOperationResult_Miss], counts[EOperationResult_Miss]);
    EXPECT_EQ(score().resultCounts[EOperationResult_Perfect1], 4);
    EXPECT_NEAR(lifeBar(), 99, 5.f / 3);
}

TEST_F(PlayScene, AReviveThatIsNotPaidLeavesThePopupOpen) {
    play(taps(8));
    waitFor("button_reborn");
    settle();
    proxy.on("/revive/", Fault::http(500));
    tapAndSettle("button_reborn");
    tapAndSettle("button_ok_mid");
    EXPECT_FALSE(player().isAlive());

    // One less than the price of 20. The popup refuses this by itself, so the request that failed
    // before stays the only one.
    user().setBrokenChart(19);
    tapAndSettle("button_reborn");
    EXPECT_TRUE(showsText(game().getLanguageDes(MultiLanguage::EDescriptionType_BrokenChartNotEnough)));
    EXPECT_EQ(proxy.requests("/revive/").size(), 1u);
}

TEST_F(PlayScene, ARunPlaysItsListOnceAndCarriesLifeAndCombo) {
    useTestTuning();
    logIn();
    documents().write(kChartFile, chartText(taps(2)));
    openActivity({kChartId, kChartId, kChartId}, kChartId);
    // Each song misses its note at 1000 ms and hits the one at 1500, which costs 21 in all: 100,
    // 79, 58. The miss comes first, so the gain is not lost at full life, and the hit leaves a
    // combo of 1 for the next song.
    for (const float lifeAtStart : {100.f, 79.f, 58.f}) {
        startSong(*this);
        EXPECT_EQ(score().hp, lifeAtStart);
        EXPECT_EQ(player().getCombo(), lifeAtStart < 100 ? 1 : 0);
        runTo(1500);
        tapAt({500, 100});
        skipToEnd();
        if (lifeAtStart > 58) {
            waitForNextSong();
        }
    }
    EXPECT_TRUE(turnedTo(RScene::EScene_ScoreMark));
    EXPECT_THAT(state().score.resultCounts, testing::ElementsAre(3, 0, 0, 0, 0, 3));
    // One of two notes was hit in each song, so the mean over the three is 50.
    EXPECT_NEAR(state().score.professionScore, 50, 0.01);
}

class PlayRunList : public PlayScene, public testing::WithParamInterface<std::vector<int>> {};

TEST_P(PlayRunList, GivingUpEndsTheRunOnce) {
    useTestTuning();
    logIn();
    documents().write(kChartFile, chartText(taps(8)));
    openActivity(GetParam(), kChartId);
    startSong(*this);
    runTo(1000);
    tapAt({500, 100});
    waitFor("button_giveup");
    settle();
    // The place is kept because the button may be gone after the first tap, and the second tap has
    // to land on the same spot.
    const engine::Vec2 giveUp = centerOf("button_giveup");
    tapAt(giveUp);
    tapAt(giveUp);

    EXPECT_TRUE(turnedTo(RScene::EScene_ScoreMark));
    EXPECT_EQ(state().score.resultCounts[EOperationResult_Miss], 5);
    // One hit out of eight notes is worth 12.5. With two songs in the list the one that was not
    // reached counts as nothing and halves this to 6.25; an empty list counts as a single song.
    EXPECT_NEAR(state().score.professionScore, GetParam().empty() ? 100. / 8 : 100. / 8 / 2, 0.01);
}

INSTANTIATE_TEST_SUITE_P(, PlayRunList, testing::Values(std::vector{11, 21}, std::vector<int>{}));

TEST_F(PlayScene, ARestartBeginsTheRunAnewOnlyWhenItReallyHappens) {
    logIn();
    openGate(1, 10);
    startSong(*this);
    skipToEnd();
    waitForNextSong();
    settle();
    ASSERT_EQ(state().schemeId, 31);

    const int stamina = user().getMuscle();
    // Without stamina the restart is refused, and the record and the score of the first song must
    // survive the attempt. Clearing them before the answer is known would lose the run.
    user().setMuscle(0);
    tapAndSettle("button_restart");
    EXPECT_TRUE(showsText(game().getLanguageDes(MultiLanguage::EDescriptionType_MuscleNotEnough)));
    tapAndSettle("button_no");
    EXPECT_TRUE(state().recordGameData.isRecorded);
    EXPECT_GT(state().score.noteCount, 0);

    user().setMuscle(stamina);
    tap("button_restart");
    waitForNextSong();
    // The restart goes back to the first chart of the run, not to the second one that was on, and
    // only now is the stamina taken.
    EXPECT_EQ(state().schemeId, kChartId);
    EXPECT_EQ(state().score, Score());
    EXPECT_EQ(score().hp, 100);
    EXPECT_EQ(user().getMuscle(), stamina - 1);
}

TEST_F(PlayScene, ATeachingGateHasItsBuffAndRestartsWithoutStamina) {
    logIn();
    openGate(1, 1);
    ASSERT_NE(player().getGameBuff(), nullptr);
    EXPECT_GT(player().getGameBuff()->entries[EOperationResult_Great].windowWideningMs, 0);
    // The restart below must work with no stamina at all, unlike the one of an ordinary gate.
    user().setMuscle(0);
    settle();
    tap("button_restart");
    waitForNextSong();
    settle();
    tap("button_end");
    EXPECT_TRUE(turnedTo(RScene::EScene_ChallengeMode));

    openGate(2, 2);
    EXPECT_EQ(player().getGameBuff(), nullptr);
    EXPECT_EQ(scene()->findDescendant("image_teach_left"), nullptr);
}

TEST_F(PlayScene, IconsShowTheModifiersAndCountUpgradesDown) {
    logIn();
    playWithEveryIcon();
    screenshot("play_without_equipment");

    EXPECT_EQ(player().getUserFlowerTag(), "flower_0");
    EXPECT_EQ(player().getUserNoteTag(), "note");
    const auto numberOn = [](const char* icon) {
        return dynamic_cast<engine::Label&>(*findNode(icon)->getChildren().at(0)).getString();
    };
    // The factor is 0.155, so the share is cut to whole percents and not rounded up to 16.
    EXPECT_EQ(numberOn("buff_life_recover"), "15%");
    // The song's one note has passed untouched by now and used up one upgrade, so this counter has
    // gone from 3 to 2 while the next one is still at 4.
    EXPECT_EQ(numberOn("buff_to_greet"), "2");
    EXPECT_EQ(numberOn("buff_to_perfect"), "4");
}

TEST_F(PlayScene, TheIconPanelsWidenOnASquarerScreen) {
    logIn({.framePixels = {1024, 768}});
    playWithEveryIcon();
    screenshot("play_icons_4x3");
    for (const char* name : {"buff_panel_left", "buff_panel_right"}) {
        const engine::Node* panel = findNode(name);
        // The panels widen by 4/3 but keep their height.
        EXPECT_NEAR(panel->getScaleX(), 4.F / 3, 0.01F) << name;
        EXPECT_EQ(panel->getScaleY(), 1) << name;
    }
}

TEST_F(PlayScene, FeverChangesTheBackgroundAlsoWhenItsEventsRepeat) {
    constexpr auto kEnter = ENoteEventType_EnterFever;
    constexpr auto kExit = ENoteEventType_ExitFever;
    // Fever is entered at 1000 ms and again at 2000, and left at 3000 and again at 3300. The
    // second entry must not start the fade over, so the picture is still fully visible at 2500,
    // and the second exit must not bring it back.
    play({{.beat = 2, .type = kEnter},
          {.beat = 4, .type = kEnter},
          {5},
          {.beat = 6, .type = kExit},
          {.beat = 6.6, .type = kExit}});
    const engine::Node* feverPicture = scene()->findDescendant("fever");
    for (const auto& [timeMs, opacity] : {std::pair(900, 0), {1900, 255}, {2500, 255}}) {
        runTo(timeMs);
        EXPECT_EQ(feverPicture->getOpacity(), opacity) << timeMs;
    }
    tapAt({500, 100});
    EXPECT_EQ(spritesOf("Style/perfect_fever.png").size(), 1u);
    runTo(4500);
    EXPECT_EQ(feverPicture->getOpacity(), 0);
}

TEST_F(PlayScene, ScreenEffectsDoNotPileUp) {
    constexpr int kTapCount = 30;
    play(std::vector<ChartEvent>(kTapCount, {2}));
    const engine::Node* effects = scene()->findDescendant("FlowerUpper");
    runTo(1000);
    std::vector<std::size_t> emitterCounts;
    for (int count = 0; count < kTapCount; ++count) {
        // The finger goes down again without a release and without a frame in between, so no
        // effect has time to run out by itself. The count may grow at first, but has to stand
        // still from the middle of the row on.
        fingerDown(1, {500, 100});
        emitterCounts.push_back(effects->getChildren().size());
    }
    EXPECT_GT(emitterCounts.front(), 0u);
    EXPECT_EQ(emitterCounts.back(), emitterCounts[kTapCount / 2]);
}

TEST_F(PlayScene, TheSongStopsWhenItsSceneIsLeft) {
    play(taps(1));
    runTo(500);
    goToScene(RScene::EScene_Main);
    EXPECT_TRUE(player().isPlayEnd());
}

TEST_F(PlayScene, ASongThatCannotBePlayedLeadsBackWithoutAResult) {
    logIn();
    // The file exists but cannot be decoded, so the failure shows only when the scene tries to
    // play it.
    documents().write(kSongFile, "not music");
    openFreePlay(*this, kChartId);
    EXPECT_TRUE(logged("cannot be played"));
    EXPECT_TRUE(turnedTo(RScene::EScene_FreeMode));
    settle();
    EXPECT_THAT(proxy.requests("/result"), testing::IsEmpty());
}

class LoadingScene : public PlayScene {
protected:
    void load() {
        state().gameMode = EGameMode_Free;
        state().schemeId = kChartId;
        game().turnToScene(RScene::EScene_Loading);
        waitForScene(RScene::EScene_Loading);
    }
    // Empty when the file cannot be read, which also covers a missing one.
    std::optional<std::string> song() const { return base::readFile(documentDir() + kSongFile); }
};

TEST_F(LoadingScene, FetchesTheSongOnlyWhenItIsNotTheListedOne) {
    logIn();
    const auto listed = song();
    load();
    waitForScene(RScene::EScene_GamePlay);
    EXPECT_THAT(proxy.requests(".ogg"), testing::IsEmpty());

    documents().write(kSongFile, "an older version");
    proxy.on(".ogg", Fault::hold());
    // The reply is held back to keep the loading scene on for the picture. Waiting for replies is
    // switched off meanwhile, as this one does not come before release().
    setWaitsForReplies(false);
    load();
    screenshot("loading");
    EXPECT_NE(textOf("loading_tips"), "");
    proxy.release();
    setWaitsForReplies(true);
    waitForScene(RScene::EScene_GamePlay);
    // Compared inside EXPECT_TRUE, so a failure does not print the whole song.
    EXPECT_TRUE(song() == listed);
    EXPECT_TRUE(player().hasSong());
}

TEST_F(LoadingScene, ASongThatCannotBeHadLeavesNoFileAndLeadsToTheHub) {
    // A number where the tips are expected; the scene must then show an empty tip.
    assets().write("Config/loadingtips.json", R"({"tips": 7})");
    logIn();
    std::filesystem::remove(documentDir() + kSongFile);
    const auto expectFailure = [this] {
        load();
        settle();
        EXPECT_EQ(textOf("loading_tips"), "");
        // The kinds of failure end in different popups, with one button or with two.
        tap(isShown("button_ok") ? "button_ok" : "button_ok_mid");
        waitForScene(RScene::EScene_Main);
        EXPECT_FALSE(song());
    };
    for (const Fault& fault : {Fault::http(404), Fault::http(200), Fault::garble()}) {
        proxy.on(".ogg", fault);
        expectFailure();
    }
    // A folder in its place cannot be written over.
    std::filesystem::create_directory(documentDir() + kSongFile);
    // The failures above left no file, so the folder could be created under the name of the song.
    expectFailure();
}

}  // namespace
