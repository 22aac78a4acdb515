/*
 * Takes a test through a film by real taps and by stepping the game. The film is first waited for,
 * then either skipped or read line by line, and both ways end in the same wait until the player is
 * gone and the scene has settled.
 */
#include "support/steps/StorySteps.h"

#include "support/steps/HubSteps.h"

namespace support {
namespace {

constexpr const char* kMessagePath = "StoryPlayer/message";

void waitUntilFilmIsLeft(GameDriver& driver) {
    driver.stepUntil([] { return !isShown("StoryPlayer"); });
    driver.settle();
}

}  // namespace

void openStoryChapter(GameDriver& driver) {
    enterMode(driver, SceneIds::EScene_BeforeStory);
    driver.tap("panel_enter");
    skipFilm(driver);
}

void skipFilm(GameDriver& driver) {
    driver.waitFor("StoryPlayer");
    driver.tap("StoryPlayer/skip");
    waitUntilFilmIsLeft(driver);
}

std::vector<std::string> watchFilm(GameDriver& driver, const std::function<void(int)>& onLine) {
    constexpr float kIntoLineSeconds = 2;
    driver.waitFor("StoryPlayer");
    std::vector<std::string> lines;
    // The turn to the next scene begins while the player may still be shown, so it ends the
    // reading, and the wait after the loop covers the rest.
    const auto isOver = [&] { return driver.game().isTurningScene(); };
    // A line is new when its text differs from the last one kept; before the first line, an empty
    // message counts as nothing new.
    const auto showsNewLine = [&] { return textOf(kMessagePath) != (lines.empty() ? "" : lines.back()); };
    const auto waitForNext = [&] { driver.stepUntil([&] { return isOver() || showsNewLine(); }); };

    for (waitForNext(); !isOver(); waitForNext()) {
        lines.push_back(textOf(kMessagePath));
        if (onLine) {
            driver.advance(kIntoLineSeconds);
            onLine(static_cast<int>(lines.size()) - 1);
        }
    }
    waitUntilFilmIsLeft(driver);
    return lines;
}

}  // namespace support
