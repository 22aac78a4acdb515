/*
 * Opens the tabs of the user home one after another in a single login and measures a frame of each
 * against the same reference frame. Building the scene is timed apart from that, on scenes that
 * are never shown.
 */
#include "bench/support/Figure.h"
#include "bench/support/ScreenFigures.h"
#include "scenes/home/RSceneUserHome.h"
#include "support/Logins.h"
#include "support/steps/HomeSteps.h"

SORVANE_BENCH(Home) {
    support::GameDriver driver;
    support::logInAsSamplePlayer(driver);
    const bench::ReferenceFrame reference;

    for (const std::string tab : {"userinfo", "equip", "headimage", "score", "friend", "mail", "setting"}) {
        support::openHomeTab(driver, tab);
        bench::measureMenuFrame("a frame of the tab " + tab, driver, reference);
    }
    const double buildSeconds = bench::bestCpuSeconds(5, [&] { RSceneUserHome::create(&driver.game()); });
    bench::atMost("building the user home", buildSeconds * 1000, bench::kLongestSceneBuildMs, "ms");
}
