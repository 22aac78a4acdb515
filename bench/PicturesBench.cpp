#include <algorithm>
#include <utility>

#include "bench/support/Figure.h"
#include "bench/support/PictureFrames.h"
#include "bench/support/ScreenTour.h"
#include "core/GameManager.h"
#include "scenes/flow/SceneTable.h"
#include "support/Fingers.h"
#include "support/GameDriver.h"
#include "support/Logins.h"
#include "support/steps/SongSteps.h"

namespace {

using support::GameDriver;

/// The most that a box or tab may take from the tap until it is drawn with every picture that was on the device.
constexpr double kWholeWithinSeconds = 0.1;

}  // namespace

SORVANE_BENCH(PicturesOfScreens) {
    GameDriver driver;
    // Every frame from the first of the start.
    bench::PictureFrames frames(driver);
    int mostPixels = 0;
    std::string worst;
    int liftsBefore = 0;
    bench::tourScreens(driver, [&](const std::string& name) {
        const int pixels = frames.takeMostPixelsLeftOut();
        if (pixels > 0) {
            bench::note(name + ": the most pixels of pictures left out of a frame", pixels, "pixels");
        }
        if (pixels > mostPixels) {
            mostPixels = pixels;
            worst = name;
        }
        // Some screens are reached with no tap, by the driver's own calls.
        if (std::exchange(liftsBefore, frames.lifts()) != frames.lifts()) {
            const double whole = frames.secondsUntilWhole();
            bench::atMost(name + ": from the tap until it is whole", whole < 0 ? 99 : whole, kWholeWithinSeconds, "s");
        }
    });
    bench::note("the screen where the most were left out: " + (worst.empty() ? std::string("none") : worst), mostPixels,
                "pixels");
    bench::atMost("the most pixels of pictures left out of a frame of the tour", mostPixels, 0, "pixels");
    const base::Stalls::Longest& longest = frames.longestStall();
    bench::note("the longest stall of a frame of the tour", longest.seconds * 1000, "ms");
    for (std::size_t kind = 0; kind < base::Stalls::kKindCount; ++kind) {
        bench::note(std::string("  of which ").append(base::Stalls::nameOf(static_cast<base::Stalls::Kind>(kind))),
                    longest.secondsByKind.at(kind) * 1000, "ms");
    }
}

SORVANE_BENCH(PicturesOfSwitches) {
    GameDriver driver;
    support::logInAsSamplePlayer(driver);
    // The loading scene and the score show the last play.
    support::startFreePlay(driver, 11);
    support::playSongPerfectly(driver);
    driver.game().getGameManager()->challengeGate = {2, 1};

    bench::PictureFrames frames(driver);
    int mostPixels = 0;
    for (const auto& [id, make] : gameScenes()) {
        if (id == RScene::EScene_GamePlay) {
            continue;
        }
        // From a scene that shares no picture with it, drawn as a player would have seen it.
        driver.goToScene(id == RScene::EScene_Logo ? RScene::EScene_Main : RScene::EScene_Logo);
        frames.takeMostPixelsLeftOut();
        driver.goToScene(id);
        driver.advance(1);
        mostPixels = std::max(mostPixels, frames.takeMostPixelsLeftOut());
    }
    bench::atMost("the most pixels of pictures left out of a frame of the 13 switches", mostPixels, 0, "pixels");
}
