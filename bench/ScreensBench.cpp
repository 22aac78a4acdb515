#include <GLES2/gl2.h>

#include <algorithm>
#include <map>

#include "bench/support/Figure.h"
#include "bench/support/ReferenceFrame.h"
#include "core/GameManager.h"
#include "engine/render/PictureStalls.h"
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

/// Wraps each frame that the driver steps for as long as it lives. Only the frame is the game's: around it the driver
/// mixes and decodes music on this thread, standing in for the audio device and the streaming thread, and waits for
/// the server's replies, none of which the game's thread does in the game.
class AroundEachFrame {
public:
    AroundEachFrame(GameDriver& driver, std::function<void(const std::function<void()>& frame)> around)
        : _driver(driver) {
        _driver.setAroundFrame(std::move(around));
    }
    ~AroundEachFrame() { _driver.setAroundFrame(nullptr); }
    AroundEachFrame(const AroundEachFrame&) = delete;
    AroundEachFrame& operator=(const AroundEachFrame&) = delete;

private:
    GameDriver& _driver;
};

/// Draws every frame that the driver steps, as the game's own loop does, so that each picture is uploaded in the frame
/// that first shows it and its stall is seen there. Each frame is finished, as a window's would be before the next,
/// so that no frame waits for the driver to draw those before it.
class DrawnFrames {
public:
    explicit DrawnFrames(GameDriver& driver)
        : _around(driver, [this](const std::function<void()>& frame) {
              frame();
              engine::Director::getInstance().draw();
              glFinish();
              _longestStallSeconds = std::max(_longestStallSeconds, bench::takeLongestStall());
          }) {}

    double takeLongestStallSeconds() { return std::exchange(_longestStallSeconds, 0); }

private:
    double _longestStallSeconds = 0;
    AroundEachFrame _around;
};

/// Leaves for a scene that shares no picture with `id`, so that all of that one's are read and decoded again, drawing
/// each frame as the game does, so that the scene left has its pictures as a player would find them. That switch is
/// one of the switches too: the longest stall of its frames raises `longestStallSeconds`. The caller then taps for
/// `id`.
void leaveFor(GameDriver& driver, SceneIds::EScene id, double& longestStallSeconds) {
    // The steps before, such as those that set the game up, may not have been drawn: a frame drawn here uploads what
    // they loaded, and their stalls, which belong to none of the switch's frames, go with it.
    engine::Director::getInstance().draw();
    glFinish();
    base::Stalls::takeLongest();
    {
        DrawnFrames drawn(driver);
        driver.goToScene(id == RScene::EScene_Logo ? RScene::EScene_Main : RScene::EScene_Logo);
        longestStallSeconds = std::max(longestStallSeconds, drawn.takeLongestStallSeconds());
    }
    engine::Director::getInstance().draw();
    glFinish();
    longestStallSeconds = std::max(longestStallSeconds, bench::takeLongestStall());
}

bool isMade(GameDriver& driver, SceneIds::EScene id) {
    return driver.scene()->getSceneModel() == id;
}

/// The game thread's processor time in the frames from the one that makes the scene to its first picture, with the
/// replies that fill its lists. The pictures that it decodes beside the workers behind the shut cover are not the
/// scene's building.
double sceneBuildMs(GameDriver& driver, SceneIds::EScene id, double& longestStallSeconds) {
    constexpr int kFramesBehindTheCover = 5;
    leaveFor(driver, id, longestStallSeconds);
    driver.game().turnToScene(id);
    double framesMs = 0;
    double startPicturesMs = 0;
    {
        const AroundEachFrame timed(driver, [&](const std::function<void()>& frame) {
            const double startMs = bench::threadCpuMs();
            frame();
            framesMs += bench::threadCpuMs() - startMs;
        });
        driver.stepUntil([&] {
            if (!isMade(driver, id)) {
                framesMs = 0;
                startPicturesMs = engine::PictureStalls::besideWorkersCpuSeconds() * 1000;
            }
            return isMade(driver, id);
        });
        for (int frame = 0; frame < kFramesBehindTheCover; ++frame) {
            driver.step();
        }
    }
    const double drawStartMs = bench::threadCpuMs();
    engine::Director::getInstance().draw();
    framesMs += bench::threadCpuMs() - drawStartMs;
    const double picturesMs = engine::PictureStalls::besideWorkersCpuSeconds() * 1000 - startPicturesMs;
    // These steps were not drawn one by one, so their stalls add up in the one frame drawn; the same switch is drawn
    // frame by frame next, for the switches' figures.
    base::Stalls::takeLongestSeconds();
    return framesMs - picturesMs;
}

struct SwitchFrames {
    /// In the game thread's own time (`bench::onPurposeMs`), while the cover closes over the old scene and opens over
    /// the new one; the frame that makes the new scene is the figure above.
    double slowestCoverMs = 0;
    /// In the game thread's own time, from the frame of the tap that asks for the scene until the cover has opened and
    /// the new scene has had three frames, among the frames that show more than the shut cover alone: those may be
    /// spent loading.
    double slowestMs = 0;
    /// The most time that the game's thread stalled in one of those frames, or in a frame of the switch before.
    double longestStallMs = 0;
    /// From the tap until the cover has opened, each frame taking the game thread's own time of it and at least a 60th
    /// of a second, as in a window.
    double lastsSeconds = 0;
    /// The reference frame drawn in turns right before and right after the switch, the median: a shared host's speed
    /// can change by a quarter from one second to the next, so the switch is held against the machine as it ran then.
    double referenceMs = 0;
};

/// The game thread's longest frames of a switch, drawn and finished.
SwitchFrames switchFrames(GameDriver& driver, SceneIds::EScene id, const bench::ReferenceFrame& reference) {
    constexpr int kFramesOfTheNewScene = 3;
    constexpr int kTurnsOnEachSide = 3;
    double leavingStallSeconds = 0;
    leaveFor(driver, id, leavingStallSeconds);
    std::vector<double> turnsMs;
    const auto drawTurns = [&] {
        for (int turn = 0; turn < kTurnsOnEachSide; ++turn) {
            turnsMs.push_back(reference.turnSeconds() * 1000);
        }
    };
    // Before the tap, so that no worker gets ahead with the new scene while the reference is drawn.
    drawTurns();
    driver.game().turnToScene(id);
    SwitchFrames slowest{.longestStallMs = leavingStallSeconds * 1000};
    int framesOfTheNewScene = 0;
    // Each frame moves the game on by the time that the frame before it took, as a window's loop does: a frame that is
    // slower than a 60th of a second carries the cover's animation further, rather than adding a frame to the switch.
    float frameSeconds = support::kFrameSeconds;
    double tookMs = 0;
    bool showsMore = false;
    const AroundEachFrame timed(driver, [&](const std::function<void()>& frame) {
        const double startMs = bench::onPurposeMs();
        frame();
        engine::Director& director = engine::Director::getInstance();
        showsMore = director.getRunningScene()->isDrawnWhole();
        director.draw();
        glFinish();
        tookMs = bench::onPurposeMs() - startMs;
    });
    while (driver.game().isTurningScene() || framesOfTheNewScene < kFramesOfTheNewScene) {
        const bool underTheCover = driver.game().isTurningScene() && framesOfTheNewScene > 0;
        const bool turning = driver.game().isTurningScene();
        driver.step(frameSeconds);
        slowest.slowestCoverMs = underTheCover ? std::max(slowest.slowestCoverMs, tookMs) : slowest.slowestCoverMs;
        slowest.slowestMs = showsMore ? std::max(slowest.slowestMs, tookMs) : slowest.slowestMs;
        slowest.longestStallMs = std::max(slowest.longestStallMs, bench::takeLongestStall() * 1000);
        frameSeconds = std::max(static_cast<float>(tookMs / 1000), support::kFrameSeconds);
        slowest.lastsSeconds += turning ? frameSeconds : 0;
        // The loading scene may turn to the play within these frames.
        framesOfTheNewScene += framesOfTheNewScene > 0 || isMade(driver, id) ? 1 : 0;
    }
    drawTurns();
    slowest.referenceMs = bench::median(turnsMs);
    return slowest;
}

}  // namespace

SORVANE_BENCH(SceneBuilding) {
    // The least of three rounds gives each scene the verdict that the least of five gave; a stall, which does not come
    // from a busy machine, shows in each round.
    constexpr int kRounds = 3;
    GameDriver driver;
    support::logInAsSamplePlayer(driver);
    // The loading scene and the score show the last play.
    support::startFreePlay(driver, 11);
    support::playSongPerfectly(driver);
    driver.game().getGameManager()->challengeGate = {2, 1};

    const bench::ReferenceFrame reference;
    std::vector<double> referenceMs;
    std::map<SceneIds::EScene, double> bestMs;
    std::map<SceneIds::EScene, double> bestSwitchRatio;
    std::map<SceneIds::EScene, double> shortestSwitchSeconds;
    double slowestCoverRatio = 0;
    double longestStallMs = 0;
    double longestSwitchStallRatio = 0;
    for (int round = 0; round < kRounds; ++round) {
        referenceMs.push_back(reference.medianSeconds() * 1000);
        for (const auto& [id, make] : gameScenes()) {
            if (id != RScene::EScene_GamePlay) {
                double buildingStallSeconds = 0;
                const double tookMs = sceneBuildMs(driver, id, buildingStallSeconds);
                longestStallMs = std::max(longestStallMs, buildingStallSeconds * 1000);
                bestMs[id] = round == 0 ? tookMs : std::min(bestMs[id], tookMs);
                const SwitchFrames frames = switchFrames(driver, id, reference);
                const double ratio = frames.slowestMs / frames.referenceMs;
                slowestCoverRatio = round == 0 ? std::max(slowestCoverRatio, frames.slowestCoverMs / frames.referenceMs)
                                               : slowestCoverRatio;
                // The least of the rounds, since a busy machine can hold any frame back.
                bestSwitchRatio[id] = round == 0 ? ratio : std::min(bestSwitchRatio[id], ratio);
                shortestSwitchSeconds[id] =
                    round == 0 ? frames.lastsSeconds : std::min(shortestSwitchSeconds[id], frames.lastsSeconds);
                // Every round: a stall does not come from a busy machine.
                longestSwitchStallRatio = std::max(longestSwitchStallRatio, frames.longestStallMs / frames.referenceMs);
            }
        }
    }
    const double frameMs = bench::median(referenceMs);
    bench::note("the reference frame", frameMs, "ms of the game thread's own time");
    for (const auto& [id, tookMs] : bestMs) {
        bench::atMost(kSceneNames.at(id), tookMs, 100, "ms");
        bench::atMost("", tookMs / frameMs, 1.5, "x the reference frame");
    }
    bench::note("the slowest other frame of a switch", slowestCoverRatio, "x the reference frame beside it");
    for (const auto& [id, ratio] : bestSwitchRatio) {
        bench::atMost("the slowest frame of a switch to " + kSceneNames.at(id), ratio, 1.0,
                      "x the reference frame beside it");
        bench::note("", shortestSwitchSeconds.at(id), "s from the tap until the cover has opened");
    }
    bench::atMost("the game thread's longest stall in a frame of the switches",
                  std::max(longestStallMs / frameMs, longestSwitchStallRatio), 0.05, "x the reference frame");
    bench::noteStallKinds(frameMs / 1000);
}
