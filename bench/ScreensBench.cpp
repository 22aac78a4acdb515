#include <algorithm>
#include <map>

#include "bench/support/Figure.h"
#include "bench/support/ReferenceFrame.h"
#include "bench/support/ScreenTour.h"
#include "core/GameManager.h"
#include "engine/render/Renderer.h"
#include "scenes/flow/SceneTable.h"
#include "support/Fingers.h"
#include "support/Logins.h"
#include "support/steps/SongSteps.h"

namespace {

using support::GameDriver;

const std::map<SceneIds::EScene, std::string> kSceneNames = {
    {RScene::EScene_Logo, "the logo"},
    {RScene::EScene_WelcomePage, "the welcome scene"},
    {RScene::EScene_Main, "the hub"},
    {RScene::EScene_UserHome, "the home"},
    {RScene::EScene_FreeMode, "the free mode"},
    {RScene::EScene_BeforeStory, "a chapter's title"},
    {RScene::EScene_StoryMode, "the story mode"},
    {RScene::EScene_StoryMark, "a chapter's result"},
    {RScene::EScene_ChallengeChapter, "the chapters"},
    {RScene::EScene_ChallengeMode, "the gate list"},
    {RScene::EScene_ActivityMode, "the events"},
    {RScene::EScene_Loading, "the loading scene"},
    {RScene::EScene_ScoreMark, "the score"},
};

/// The game thread's time from the frame that makes the scene to its first picture, with the replies that fill its
/// lists. It comes from a scene that shares no picture with it, so all of them are read and decoded.
double sceneBuildMs(GameDriver& driver, SceneIds::EScene id) {
    constexpr int kFramesBehindTheCover = 5;
    driver.goToScene(id == RScene::EScene_Logo ? RScene::EScene_Main : RScene::EScene_Logo);
    driver.game().turnToScene(id);
    double startMs = 0;
    driver.stepUntil([&] {
        const bool isMade = driver.scene()->getSceneModel() == id;
        startMs = isMade ? startMs : bench::threadCpuMs();
        return isMade;
    });
    for (int frame = 0; frame < kFramesBehindTheCover; ++frame) {
        driver.step();
    }
    engine::Director::getInstance().draw();
    return bench::threadCpuMs() - startMs;
}

}  // namespace

SORVANE_BENCH(ScreenFrames) {
    GameDriver driver;
    bench::tourScreens(driver, [&](const std::string& name) {
        engine::Director& director = engine::Director::getInstance();
        int mostCalls = 0;
        const auto times = bench::ReferenceFrame().compare([&] {
            director.step(support::kFrameSeconds);
            director.draw();
            mostCalls = std::max(mostCalls, director.getRenderer().getStatistics().drawCalls);
        });
        bench::atMost(name, times.ratio(), 1.5, "x the reference frame");
        bench::atMost("", mostCalls, 80, "draw calls");
    });
}

SORVANE_BENCH(SceneBuilding) {
    constexpr int kRounds = 5;
    GameDriver driver;
    support::logInAsSamplePlayer(driver);
    // The loading scene and the score show the last play.
    support::startFreePlay(driver, 11);
    support::playSongPerfectly(driver);
    driver.game().getGameManager()->challengeGate = {2, 1};

    std::map<SceneIds::EScene, double> bestMs;
    for (int round = 0; round < kRounds; ++round) {
        for (const auto& [id, make] : gameScenes()) {
            if (id != RScene::EScene_GamePlay) {
                const double tookMs = sceneBuildMs(driver, id);
                bestMs[id] = round == 0 ? tookMs : std::min(bestMs[id], tookMs);
            }
        }
    }
    for (const auto& [id, tookMs] : bestMs) {
        bench::atMost(kSceneNames.at(id), tookMs, 100, "ms");
    }
}
