#include "play/SongFiles.h"

#include "base/Files.h"
#include "core/GameManager.h"
#include "core/RGame.h"
#include "net/stores/GameCache.h"
#include "net/stores/MusicCache.h"

SongFiles::SongFiles(const RGame& game)
    : songFolder(game.getDocumentDir() + "Music/"), chartFolder(game.getDocumentDir() + "MusicGameData/") {
    MusicCache& songs = *game.getGameCache()->getMusicCache();
    const int schemeId = game.getGameManager()->schemeId;
    songName = songs.getMusicBySchemeId(schemeId)->getTag() + ".ogg";
    songPath = base::joinInside(songFolder, songName).value_or("");
    chartPath = base::joinInside(chartFolder, songs.getSchemeBySchemeId(schemeId).getTag() + ".json").value_or("");
}
