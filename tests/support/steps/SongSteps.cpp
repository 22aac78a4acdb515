/*
 * Chooses charts and starts plays in the free mode and the story mode. The two scenes have
 * different widgets for the same purpose, so the helpers ask isFreeMode() on each call and pick
 * names and distances by it. The name of the carousel's current page is the id of the selected
 * chart, and selectChart() steers by that. Both start functions end in startFromPropSelection().
 */
#include "support/steps/SongSteps.h"

#include <stdexcept>

#include "core/util/StrTool.h"
#include "engine/widgets/Lookup.h"
#include "engine/widgets/PageView.h"
#include "net/stores/GameCache.h"
#include "net/stores/MusicCache.h"
#include "support/steps/PropSteps.h"

namespace support {
namespace {

constexpr float kRestSeconds = 0.7F;

bool isFreeMode() {
    return isShown("musiclistbackground");
}

// Yields null when the scene has no carousel. Only selectedChart() allows for that; the other
// steps need one to be there.
engine::PageView* shownCarousel() {
    const std::vector<engine::Node*> views = findAll(isFreeMode() ? "pageview_musiclist" : "pageview_song_list");
    return views.empty() ? nullptr : &dynamic_cast<engine::PageView&>(*views.front());
}

void tapDifficulty(GameDriver& driver, int difficulty) {
    driver.tap((isFreeMode() ? "level_btn_" : "button_level_") + std::to_string(difficulty));
    driver.advance(kRestSeconds);
}

// Jumps to the scene through the driver rather than by taps, and only if another scene is open.
void visit(GameDriver& driver, SceneIds::EScene scene) {
    if (driver.scene()->getSceneModel() != scene) {
        driver.goToScene(scene);
    }
    driver.settle();
}

}  // namespace

// Yields 0 when there is no carousel.
int selectedChart() {
    const engine::PageView* view = shownCarousel();
    return view != nullptr ? StrTool::toInt(view->getCurrentPage()->getName()) : 0;
}

void turnCarousel(GameDriver& driver, int direction) {
    constexpr float kSlowDragSeconds = 0.6F;
    // A direction of 1 moves the finger left and -1 moves it right, by 50 units in the free mode
    // and 300 in the story mode.
    const float distance = isFreeMode() ? 50 : 300;
    const engine::Vec2 from = centerOf(shownCarousel());
    driver.drag(from, from - engine::Vec2(distance * static_cast<float>(direction), 0), kSlowDragSeconds);
    driver.advance(kRestSeconds);
}

void selectChart(GameDriver& driver, int schemeId) {
    MusicCache& songs = *driver.game().getGameCache()->getMusicCache();
    // Compares songs and not charts, so any difficulty of the wanted song ends the search.
    const auto isOnSong = [&] {
        return songs.getMusicBySchemeId(selectedChart()) == songs.getMusicBySchemeId(schemeId);
    };
    tapDifficulty(driver, 0);
    // One turn per page at most, so a song that is not in the carousel cannot keep the loop going.
    for (int turns = shownCarousel()->getPageCount(); turns > 0 && !isOnSong(); --turns) {
        turnCarousel(driver);
    }
    // From the mystery page this leads to its song, and it brings the Pro button up to date.
    tapDifficulty(driver, 0);
    // Difficulty comes last, once the right song is in front, because the button acts on the song
    // selected at that time.
    tapDifficulty(driver, songs.getSchemeBySchemeId(schemeId).getDifficulty());
    // Catches both a song that was never reached and a difficulty that could not be chosen.
    if (selectedChart() != schemeId) {
        throw std::runtime_error("chart " + std::to_string(schemeId) + " is not offered");
    }
}

void openPropSelection(GameDriver& driver) {
    // In the free mode the picture sits in a panel outside the carousel; in the story mode it is
    // part of the current page.
    engine::Node* panel = isFreeMode() ? findNode("music_back") : shownCarousel()->getCurrentPage();
    driver.tap(engine::child(panel, "music_pic"));
    driver.waitFor("button_start");
    driver.settle();
}

void startFreePlay(GameDriver& driver, int schemeId) {
    visit(driver, RScene::EScene_FreeMode);
    selectChart(driver, schemeId);
    openPropSelection(driver);
    startFromPropSelection(driver);
}

// Picks no chart, so the one the story scene has selected is played.
void startStoryPlay(GameDriver& driver) {
    visit(driver, RScene::EScene_StoryMode);
    openPropSelection(driver);
    startFromPropSelection(driver);
}

}  // namespace support
