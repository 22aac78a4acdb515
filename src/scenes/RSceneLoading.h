#pragma once

#include <string>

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
    void startGame();
    bool isNeedDownloadFile(const std::string& fileName, const std::string& path) const;
    void downloadOggFile(const SongFiles& files);
    /// Whether the download is the listed song.
    bool isWholeSong(const SongFiles& files, const std::string& bytes) const;
    /// Saves it off the game's thread, and then turns to the play. Nothing is left behind when it fails.
    void keepSong(const SongFiles& files, std::string bytes);
    void failDownload();
    void setLoadingPercent(float percent) const;
    void turnToGameScene() const;
    void giveUp() const;

    engine::LoadingBar* loadingBar = nullptr;
    /// Rides on the end of the bar.
    engine::Widget* loadingEnd = nullptr;
};
