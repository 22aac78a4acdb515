#include <GLES2/gl2.h>

#include <algorithm>
#include <vector>

#include "bench/support/Figure.h"
#include "bench/support/ReferenceFrame.h"
#include "engine/Director.h"
#include "support/GameDriver.h"
#include "support/Logins.h"

namespace {

using support::GameDriver;

/// Starts of each kind; the least of their slowest frames counts, since a busy machine can hold any frame back.
constexpr int kRounds = 3;

/// Whether the frame just made shows more than a cover drawn alone, behind which a scene is built.
bool showsTheScene() {
    engine::Scene* scene = engine::Director::getInstance().getRunningScene();
    return scene && &scene->drawnNode() == scene;
}

bool showsTheHub(GameDriver& driver) {
    return driver.scene()->getSceneModel() == RScene::EScene_Main && !driver.game().isTurningScene();
}

struct Start {
    /// In the game thread's own time (`bench::onPurposeMs`), its longest frame, updated and drawn, from the first frame
    /// that shows the title until the hub is shown, among those that show more than the still, shut cover.
    double slowestFrameMs = 0;
    /// Measured while the game's window is open, as the game's end leaves no drawing context.
    double referenceFrameMs = 0;
};

/// Starts the game in the driver's data folder as it stands, and logs in as the sample player.
Start timeAStart(GameDriver& driver, const support::GameOptions& options) {
    engine::Director& director = engine::Director::getInstance();
    bool counting = false;
    bool ended = false;
    Start start;
    driver.setAroundFrame([&](const std::function<void()>& frame) {
        const double startMs = bench::onPurposeMs();
        frame();
        const bool shown = showsTheScene();
        director.draw();
        glFinish();
        const double tookMs = bench::onPurposeMs() - startMs;
        counting = !ended && (counting || (shown && driver.scene()->getSceneModel() == RScene::EScene_WelcomePage));
        start.slowestFrameMs = counting && shown ? std::max(start.slowestFrameMs, tookMs) : start.slowestFrameMs;
        ended = ended || (counting && showsTheHub(driver));
    });
    driver.start(options);
    support::logInAsSamplePlayer(driver);
    driver.setAroundFrame(nullptr);
    start.referenceFrameMs = bench::ReferenceFrame().medianSeconds() * 1000;
    driver.stop();
    return start;
}

}  // namespace

SORVANE_BENCH(StartFrames) {
    std::vector<double> referenceMs;
    double checkedMs = 0;
    double newFolderMs = 0;
    for (int round = 0; round < kRounds; ++round) {
        {
            GameDriver driver;
            const Start start = timeAStart(driver, {.downloaded = false});
            referenceMs.push_back(start.referenceFrameMs);
            newFolderMs = round == 0 ? start.slowestFrameMs : std::min(newFolderMs, start.slowestFrameMs);
        }
        {
            // A first start fetches the catalogues into a folder that holds every file; the second checks both. No
            // figure reads the first, and what it leaves in the folder does not depend on its frames being drawn.
            GameDriver driver;
            driver.start();
            support::logInAsSamplePlayer(driver);
            driver.stop();
            const Start start = timeAStart(driver, {});
            referenceMs.push_back(start.referenceFrameMs);
            checkedMs = round == 0 ? start.slowestFrameMs : std::min(checkedMs, start.slowestFrameMs);
        }
    }
    const double frameMs = bench::median(referenceMs);
    bench::note("the reference frame", frameMs, "ms of the game thread's own time");
    bench::atMost("the slowest frame of a start, with the files checked", checkedMs / frameMs, 1.0,
                  "x the reference frame");
    bench::atMost("the slowest frame of a start, with a new data folder", newFolderMs / frameMs, 1.0,
                  "x the reference frame");
}
