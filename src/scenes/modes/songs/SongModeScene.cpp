/*
 * Builds one carousel per difficulty from a hidden model in the layout and keeps exactly one of
 * them in play. Page events of the shown carousel drive the subclass through `onTurnBegan` and
 * `selectMusic`, and the page's name gives the chart id that the prop selection and the song card
 * work with. `initSongMode` has to run first, as it fills the pointers that the rest dereferences.
 */
#include "scenes/modes/songs/SongModeScene.h"

#include "core/RGame.h"
#include "core/util/StrTool.h"
#include "net/stores/GameCache.h"
#include "net/stores/MusicCache.h"
#include "scenes/helpers/MenuMusic.h"
#include "scenes/helpers/Pictures.h"
#include "scenes/helpers/UIUtils.h"
#include "scenes/hub/UserInfoDisplay.h"
#include "scenes/modes/props/RSelectProp.h"
#include "ui/cards/RLayerMusicProperty.h"

void SongModeScene::initSongMode(RGame* game, const std::string& layoutPath, std::string_view carouselName,
                                 const CarouselLook& look) {
    initMenu(game, layoutPath);
    addChild(UserInfoDisplay::create(getSceneModel()));
    const auto selectProp = RSelectProp::create();
    addChild(selectProp);
    _selectProp = selectProp.get();

    auto* original = widget<engine::PageView>(carouselName);
    original->setVisible(false);
    for (engine::PageView*& place : _carousels) {
        const auto view = cloneEmptyCarousel(*original, look);
        view->setEventListener([this](engine::PageView* sender, engine::PageEvent event) {
            // One that was thrown and then hidden still comes to rest.
            if (sender != &shownCarousel()) {
                return;
            }
            if (event == engine::PageEvent::Moving) {
                onTurnBegan();
            } else if (event == engine::PageEvent::TurnFinished) {
                selectMusic();
            }
        });
        widget("music_panel")->addChild(view);
        // The panel it was added to holds the view; the slot keeps only a bare pointer for lookup
        // by difficulty.
        place = view.get();
    }
    fadeOutMusic();
    addCommonFlash();
}

void SongModeScene::addSpriteFrameCache() {
    RSelectProp::addSpriteFrames();
    addSongNameAtlas();
}

MusicCache& SongModeScene::songs() const {
    return *getGame()->getGameCache()->getMusicCache();
}

const model::Music& SongModeScene::songOf(int schemeId) const {
    return *songs().getMusicBySchemeId(schemeId);
}

int SongModeScene::getSelectedSchemeId() const {
    // The test for -1 must come first: `shownCarousel` indexes with `at`, which throws for a
    // negative difficulty.
    const engine::Widget* page = _difficulty < 0 ? nullptr : shownCarousel().getCurrentPage();
    return page != nullptr ? StrTool::toInt(page->getName()) : 0;
}

void SongModeScene::showDifficulty(int difficulty, const model::Music& wantedSong) {
    _difficulty = difficulty;
    for (engine::PageView* view : _carousels) {
        view->setVisible(view == &shownCarousel());
    }
    const model::Scheme* chart = chartOf(wantedSong, difficulty);
    // When the scroll succeeds, `selectMusic` is left to the TurnFinished event. Without a chart
    // of this difficulty, or without its page, no turn follows, so it is called directly.
    if (chart == nullptr || !scrollToPageNamed(shownCarousel(), std::to_string(chart->getId()))) {
        selectMusic();
    }
}

void SongModeScene::openSelectProp(EGameMode mode, int schemeId) {
    if (schemeId == 0) {
        return;
    }
    GameManager& play = *getGame()->getGameManager();
    // The reset comes before the mode and the chart are written, so that it cannot wipe them.
    play.clearGameManager();
    play.gameMode = mode;
    play.schemeId = schemeId;
    _selectProp->show();
}

void SongModeScene::openSongCard(int schemeId) {
    if (schemeId != 0) {
        UIUtils::addNodeFadeIn(this, RLayerMusicProperty::create(songOf(schemeId).getId()));
    }
}
