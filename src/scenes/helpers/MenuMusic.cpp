/*
 * Keeps the downloaded music file of each menu slot and hands the chosen slot to the game's music
 * converter, which does the cross-fade.
 */
#include "scenes/helpers/MenuMusic.h"

#include <map>

#include "core/RGame.h"
#include "core/sound/MusicConverter.h"

void loadMenuMusic(EBGM slot) {
    // The welcome music ships with the game, and the logo scene loads it.
    static const std::map<EBGM, const char*> kDownloadedFiles = {
        {EBGM_Background, "BackGroundMusics/background.ogg"},
        {EBGM_Main, "BackGroundMusics/main.ogg"},
        {EBGM_Mark, "BackGroundMusics/mark.ogg"},
        {EBGM_UserHome, "BackGroundMusics/grxw.ogg"},
        {EBGM_Activity, "BackGroundMusics/hdjm.ogg"},
        {EBGM_ChallengeEasy, "BackGroundMusics/tzms_easy.ogg"},
        {EBGM_ChallengeMedium, "BackGroundMusics/tzms_medium.ogg"},
    };
    // A slot outside the table is skipped without an error, and playMenuMusic then passes on
    // whatever that slot already holds.
    if (const auto file = kDownloadedFiles.find(slot); file != kDownloadedFiles.end()) {
        RGame* game = RGame::getInstance();
        game->initBackGroundMusic(slot, game->getDocumentDir() + file->second);
    }
}

void playMenuMusic(EBGM slot) {
    // Loading comes first, because the lookup below reads the slot that it fills.
    loadMenuMusic(slot);
    const RGame* game = RGame::getInstance();
    game->getMusicConverter()->transToMusic(game->getBackGroundMusicByType(slot));
}

void fadeOutMusic() {
    RGame::getInstance()->getMusicConverter()->transToMusic(nullptr);
}
