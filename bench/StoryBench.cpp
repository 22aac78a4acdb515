/*
 * Walks one logged-in driver through the story's title page, the chapter's result and the closing
 * film, measuring a frame of each, then times the building of the first two scenes. The film is
 * reached by a tap on the result, so that scene must come before it.
 */
#include "bench/support/Figure.h"
#include "bench/support/ScreenFigures.h"
#include "scenes/story/RSceneBeforeStory.h"
#include "scenes/story/RSceneStoryMark.h"
#include "support/Logins.h"

SORVANE_BENCH(Story) {
    support::GameDriver driver;
    support::logInAsSamplePlayer(driver);
    const bench::ReferenceFrame reference;

    driver.goToScene(RScene::EScene_BeforeStory);
    bench::measureMenuFrame("a frame of the story's title page", driver, reference);
    driver.goToScene(RScene::EScene_StoryMark);
    driver.settle();
    bench::measureMenuFrame("a frame of the chapter's result", driver, reference);
    // By then the Moonflower is open, with the whole cast around her.
    driver.tap("button_continue");
    driver.advance(10);
    bench::measureMenuFrame("a frame of the closing film", driver, reference);

    const auto measureBuild = [&](const std::string& what, auto create) {
        // Only `create` is timed, and the least of five runs counts: 0.008 s becomes 8 ms.
        const double seconds = bench::bestCpuSeconds(5, [&] { create(&driver.game()); });
        bench::atMost(what, seconds * 1000, bench::kLongestSceneBuildMs, "ms");
    };
    measureBuild("building the story's title page", RSceneBeforeStory::create);
    measureBuild("building the chapter's result", RSceneStoryMark::create);
}
