#pragma once

#include <optional>
#include <string>

#include "core/util/FileWork.h"
#include "scenes/flow/RScene.h"

namespace engine {
class LoadingBar;
class Widget;
}  // namespace engine
struct SongFiles;

/// Stands before every song. It shows a tip, fetches the song unless the listed version is at hand, and turns to the
/// play; or to the hub, when the song cannot be had.
class RSceneLoading : public RScene {
public:
    static engine::Ref<RSceneLoading> create(RGame* game);
    bool init(RGame* game);

    EScene getSceneModel() const override { return EScene_Loading; }
    void scheduleFuncsBegin() override;

private:
    /// Sums the song at hand off the game's thread, and then fetches it or turns to the play.
    void startGame();
    /// `sum` is that of the song at hand, none when there is none.
    bool isNeedDownloadFile(const std::string& fileName, const std::optional<std::string>& sum) const;
    void downloadOggFile(const SongFiles& files);
    /// Sums the download off the game's thread, and then keeps it, or fails when it is not the listed song.
    void checkSong(const SongFiles& files, std::string bytes);
    /// Whether the download, with the sum of its deciphered bytes, is the listed song.
    bool isWholeSong(const SongFiles& files, const std::string& bytes, const std::string& sum) const;
    /// Saves it off the game's thread, and then turns to the play. Nothing is left behind when it fails.
    void keepSong(const SongFiles& files, std::string bytes);
    void failDownload();
    void setLoadingPercent(float percent) const;
    void turnToGameScene() const;
    void giveUp() const;

    engine::LoadingBar* loadingBar = nullptr;
    /// Rides on the end of the bar.
    engine::Widget* loadingEnd = nullptr;
    /// Its results are dropped with the scene.
    FileWork _fileWork;
};
