#include "bench/support/Figure.h"
#include "bench/support/ReferenceFrame.h"
#include "engine/Director.h"
#include "engine/render/Renderer.h"
#include "scenes/hub/RSceneMain.h"
#include "support/Logins.h"

SORVANE_BENCH(Hub) {
    support::GameDriver driver;
    support::logInAsSamplePlayer(driver);
    const bench::ReferenceFrame reference;
    engine::Director& director = engine::Director::getInstance();
    const auto measure = [&](const std::string& screen) {
        const auto times = reference.compare([&] {
            driver.step();
            director.draw();
        });
        bench::atMost(screen, times.ratio(), 1.5, "x the reference frame");
        bench::atMost("its draw calls", director.getRenderer().getStatistics().drawCalls, 80, "calls");
    };

    measure("a frame of the hub");
    for (const auto& [button, close] :
         {std::pair{"button_login_award", "button_close"}, {"button_baoxiang", "close_btn"}}) {
        driver.tapAndSettle(button);
        measure(std::string("a frame after a tap on ") + button);
        driver.tapAndSettle(close);
    }
    const double buildSeconds = bench::bestCpuSeconds(5, [&] { RSceneMain::create(&driver.game()); });
    bench::atMost("building the hub", buildSeconds * 1000, 100, "ms");
}
