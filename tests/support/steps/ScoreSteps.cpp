/*
 * Taps through the score scene and collects what the guide says, in order. passScoreScene() builds
 * on hearResult(), which calls hearGuide() before and after the reward window.
 */
#include "support/steps/ScoreSteps.h"

#include "ui/guide/RUIComGuide.h"

namespace support {

std::vector<std::string> hearGuide(GameDriver& driver) {
    std::vector<std::string> lines;
    RUIComGuide& guide = *driver.game().getRUIComGuide();
    // Settles before the first check and after each tap, so a dialog that is about to open is not
    // missed.
    for (driver.settle(); guide.isRunning(); driver.settle()) {
        guide.showAllDialog();
        lines.push_back(textOf("guide_text"));
        driver.tapAt(engine::kDefaultDesignSize.center());
    }
    return lines;
}

std::vector<std::string> hearResult(GameDriver& driver) {
    driver.waitForScene(SceneIds::EScene_ScoreMark);
    std::vector<std::string> lines = hearGuide(driver);
    // The guide may speak again once the reward is confirmed, and those lines are added to the
    // end.
    if (isShown("sure")) {
        driver.tap("sure");
        const std::vector<std::string> rest = hearGuide(driver);
        lines.insert(lines.end(), rest.begin(), rest.end());
    }
    return lines;
}

std::vector<std::string> passScoreScene(GameDriver& driver) {
    std::vector<std::string> lines = hearResult(driver);
    // Returns without settling, while the continue tap is still taking effect.
    driver.tap("content/button_continue");
    return lines;
}

}  // namespace support
