/*
 * Measures a frame of the hub as it stands after login, then one after a tap on each of two
 * buttons, and last the time to build the scene.
 */
#include "bench/support/Figure.h"
#include "bench/support/ScreenFigures.h"
#include "scenes/hub/RSceneMain.h"
#include "support/Logins.h"

SORVANE_BENCH(Hub) {
    support::GameDriver driver;
    support::logInAsSamplePlayer(driver);
    const bench::ReferenceFrame reference;

    bench::measureMenuFrame("a frame of the hub", driver, reference);
    // Each button comes with the one that closes what it opened. That tap has to come before the
    // next round, which starts from the hub again.
    for (const auto& [button, close] :
         {std::pair{"button_login_award", "button_close"}, {"button_baoxiang", "close_btn"}}) {
        driver.tapAndSettle(button);
        bench::measureMenuFrame(std::string("a frame after a tap on ") + button, driver, reference);
        driver.tapAndSettle(close);
    }
    const double buildSeconds = bench::bestCpuSeconds(5, [&] { RSceneMain::create(&driver.game()); });
    bench::atMost("building the hub", buildSeconds * 1000, bench::kLongestSceneBuildMs, "ms");
}
