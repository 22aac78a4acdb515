/*
 * Walks one logged-in player through the events, the chapters, a gate list and a finished run, and
 * measures the scene reached at each stop.
 */
#include "bench/support/Figure.h"
#include "bench/support/ScreenFigures.h"
#include "scenes/flow/SceneTable.h"
#include "support/Logins.h"
#include "support/steps/HubSteps.h"
#include "support/steps/RunSteps.h"
#include "support/steps/ScoreSteps.h"

SORVANE_BENCH(RunScenes) {
    support::GameDriver driver;
    support::logInAsSamplePlayer(driver);
    const bench::ReferenceFrame reference;
    // Works on whichever scene the driver is in, so the steps before each call must have led
    // there. The scene's id picks its maker from the table, and the scenes built for timing are
    // separate from the one whose frame is measured.
    const auto measure = [&](const std::string& name) {
        const auto& make = gameScenes().at(driver.scene()->getSceneModel());
        const double buildSeconds = bench::bestCpuSeconds(5, [&] { make(&driver.game()); });
        bench::atMost("building " + name, buildSeconds * 1000, bench::kLongestSceneBuildMs, "ms");
        driver.settle();
        bench::measureMenuFrame("a frame of " + name, driver, reference);
    };

    support::enterMode(driver, RScene::EScene_ActivityMode);
    measure("the events");
    support::returnToHub(driver);
    support::enterMode(driver, RScene::EScene_ChallengeChapter);
    measure("the chapters");
    support::returnToHub(driver);
    support::openChapter(driver, 2);
    support::selectGate(driver, 10);
    measure("the gate list");

    // Goes on from the gate list of chapter 2, with no return to the hub. The run has to be played
    // to its end to reach the score scene.
    support::selectGate(driver, 1);
    support::startRun(driver);
    support::playRunPerfectly(driver);
    support::hearResult(driver);
    driver.advance(1);
    measure("the score scene");
}
