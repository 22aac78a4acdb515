/*
 * Measures frames of the story mode, the free mode and two views opened from it, then the CPU time
 * of building both scenes. One driver carries the login and the current scene from step to step.
 */
#include "bench/support/Figure.h"
#include "bench/support/ScreenFigures.h"
#include "scenes/modes/free/RSceneFreeMode.h"
#include "scenes/modes/songs/RSceneStoryMode.h"
#include "support/Logins.h"
#include "support/steps/SongSteps.h"

SORVANE_BENCH(SongModes) {
    support::GameDriver driver;
    support::logInAsSamplePlayer(driver);
    const bench::ReferenceFrame reference;

    driver.goToScene(RScene::EScene_StoryMode);
    bench::measureMenuFrame("a frame of the story mode", driver, reference);
    driver.goToScene(RScene::EScene_FreeMode);
    bench::measureMenuFrame("a frame of the free mode", driver, reference);
    for (const char* button : {"button_paihang", "button_more", "button_world_ranklist"}) {
        driver.tapAndSettle(button);
    }
    bench::measureMenuFrame("a frame of a chart's board", driver, reference);
    // The board is closed first, as the prop selection is opened in the same free mode scene.
    driver.tapAndSettle("button_ranklist_close");
    support::openPropSelection(driver);
    bench::measureMenuFrame("a frame of the prop selection", driver, reference);

    // Without the month card the shelves are filled at once, and not after a request.
    driver.user().setIsSuper(false);
    const auto measureBuild = [&](const std::string& what, auto create) {
        // `scheduleFuncsBegin` is timed along with `create`, so work that it does at once counts
        // as building. The least of five runs is stated, 0.02 s as 20 ms.
        const double seconds = bench::bestCpuSeconds(5, [&] { create(&driver.game())->scheduleFuncsBegin(); });
        bench::atMost(what, seconds * 1000, bench::kLongestSceneBuildMs, "ms");
    };
    measureBuild("building the free mode", RSceneFreeMode::create);
    measureBuild("building the story mode", RSceneStoryMode::create);
}
