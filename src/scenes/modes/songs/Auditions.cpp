/*
 * Loads a song's excerpt on the first request, keeps it by file name for later ones, and hands it
 * to the converter to be played.
 */
#include "scenes/modes/songs/Auditions.h"

#include "core/RGame.h"
#include "core/sound/MusicConverter.h"
#include "core/sound/SoundSystem.h"
#include "scenes/helpers/Pictures.h"

void Auditions::play(const std::string& songTag) {
    const RGame& game = *RGame::getInstance();
    const std::string file = songTag + "_s.ogg";
    // A missing entry is created empty and filled through this reference. If loading yields null,
    // the next call tries again.
    std::shared_ptr<Sound>& sound = _soundOfFile[file];
    if (!sound) {
        sound = game.getSoundSystem()->loadMusic(documentPath("Audition/" + file));
    }
    game.getMusicConverter()->transToMusic(sound);
}
