/*
 * Measures a frame of the shop, the rankings and a user card in one logged-in session, then the
 * CPU time of building the first two. The steps share one driver, so each starts from the screen
 * that the last one left, and their order matters.
 */
#include "bench/support/Figure.h"
#include "bench/support/ScreenFigures.h"
#include "support/Logins.h"
#include "support/steps/HubSteps.h"
#include "support/steps/ShopSteps.h"
#include "ui/ranking/RankingWindow.h"
#include "ui/shop/RShop.h"

SORVANE_BENCH(ShopAndRankings) {
    support::GameDriver driver;
    support::logInAsSamplePlayer(driver);
    const bench::ReferenceFrame reference;

    support::openShopPage(driver, GoodsType_HeadImage);
    bench::measureMenuFrame("a frame of the shop", driver, reference);
    support::tapBack(driver);
    support::openRankings(driver);
    bench::measureMenuFrame("a frame of the rankings", driver, reference);
    support::openUserCardOf(driver, "Marigold");
    bench::measureMenuFrame("a frame of a user card", driver, reference);

    // The least of five runs counts: 0.012 s at best is stated as 12 ms.
    const double shopSeconds = bench::bestCpuSeconds(5, [] { RShop::create()->show(); });
    bench::atMost("building the shop", shopSeconds * 1000, bench::kLongestSceneBuildMs, "ms");
    const double boardSeconds =
        bench::bestCpuSeconds(5, [&] { RankingWindow::create(&driver.game())->showRanking(RankingType_Power); });
    bench::atMost("building the rankings", boardSeconds * 1000, bench::kLongestSceneBuildMs, "ms");
}
