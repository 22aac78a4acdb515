#include <algorithm>

#include "bench/support/Figure.h"
#include "bench/support/PictureFrames.h"
#include "core/GameManager.h"
#include "scenes/flow/SceneTable.h"
#include "support/Fingers.h"
#include "support/GameDriver.h"
#include "support/Logins.h"
#include "support/steps/SongSteps.h"

using support::GameDriver;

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
