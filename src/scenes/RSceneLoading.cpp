/*
 * Makes sure that the song is on the disk before the play opens. The work is a chain of callbacks:
 * startGame() sums the file at hand, and if that is not enough, downloadOggFile(), checkSong() and
 * keepSong() follow one another. Every path ends in turnToGameScene() or, after a failure, in
 * giveUp(). The steps in between capture the scene, so they go through _fileWork or whileAlive(),
 * which tie them to its life.
 */
#include "scenes/RSceneLoading.h"

#include "base/Files.h"
#include "base/Json.h"
#include "base/Log.h"
#include "core/GameManager.h"
#include "core/RGame.h"
#include "core/util/FileManagement.h"
#include "core/util/Random.h"
#include "engine/files/FileSaves.h"
#include "engine/files/FileUtils.h"
#include "engine/layout/Layout.h"
#include "engine/widgets/LoadingBar.h"
#include "engine/widgets/Text.h"
#include "net/client/RemoterServers.h"
#include "net/sync/RemoteResourceHelper.h"
#include "play/SongFiles.h"
#include "scenes/helpers/MenuMusic.h"
#include "scenes/helpers/UIUtils.h"

using namespace engine;

namespace {

constexpr float kMarkerInset = 5;
constexpr auto kSong = RemoteResourceHelper::EFileType_Music;

/// Empty when the file has none.
std::string randomTip() {
    const base::JsonDocument file(FileUtils::getInstance().readText("Config/loadingtips.json"));
    const base::Json tips = file.root()["tips"];
    return tips.at(static_cast<std::size_t>(Random::GetRandIntBetween(0, static_cast<int>(tips.size())))).asString();
}

}  // namespace

Ref<RSceneLoading> RSceneLoading::create(RGame* game) {
    return makeInitialised<RSceneLoading>(game);
}

bool RSceneLoading::init(RGame* game) {
    initIScene(game);
    addChild(loadLayout("loading/loading.csb"));
    const SongFiles files(*game);
    FileUtils::createFolder(files.songFolder);
    FileUtils::createFolder(files.chartFolder);

    child<Text>(this, "loading_tips")->setString(randomTip());
    loadingBar = child<LoadingBar>(this, "loadingbar");
    loadingEnd = child(loadingBar, "loading_end");
    // Both the bar and its marker must have been found by now, as setLoadingPercent() uses them
    // unchecked.
    setLoadingPercent(1);
    playMenuMusic(EBGM_Background);
    UIUtils::adaptNode(child(this, "loadingback"));
    return true;
}

void RSceneLoading::scheduleFuncsBegin() {
    scheduleOnce(
        "start_game", [this](float) { startGame(); }, 0);
}

void RSceneLoading::startGame() {
    const SongFiles files(*getGame());
    // The job runs off the game's thread, so it captures copies of the path and the decoder and
    // never touches the scene. A missing file gives no sum, which later counts as a need to
    // download.
    auto sum = [path = files.songPath,
                decode = FileUtils::getInstance().getDecoder()](const base::JobQueue::Abandoned&) {
        return base::isFile(path) ? std::optional(FileManagement::GetFileMD5(path, decode)) : std::nullopt;
    };
    _fileWork.run(std::move(sum), [this, files](const std::optional<std::string>& songSum) {
        if (isNeedDownloadFile(files.songName, songSum)) {
            downloadOggFile(files);
        } else {
            turnToGameScene();
        }
    });
}

bool RSceneLoading::isNeedDownloadFile(const std::string& fileName, const std::optional<std::string>& sum) const {
    const RemoteResourceHelper& resources = *getGame()->getRemoteRssourceHelper();
    // The order matters: the sum is only read once it is known to be there.
    return !sum || !resources.isSameVersionForFile(kSong, fileName, *sum);
}

void RSceneLoading::downloadOggFile(const SongFiles& files) {
    base::log("start to download musicfile");
    // The first argument is ignored here, since checkSong() judges the download by its bytes.
    const auto done = [this, files](int, std::string bytes) { checkSong(files, std::move(bytes)); };
    const auto progress = [this](double totalBytes, double receivedBytes) {
        // A total of zero would mean a division by zero, so the bar then stays where it is.
        // Otherwise 3 MB of 12 MB shows as 25 percent.
        if (totalBytes > 0 && receivedBytes > 0) {
            setLoadingPercent(static_cast<float>(receivedBytes / totalBytes * 100));
        }
    };
    // A failed download goes straight to giveUp(), without the error message that failDownload()
    // shows for a bad song.
    getGame()->getRemoteServers()->download(files.songName, whileAlive(this, done), whileAlive(this, progress),
                                            whileAlive(this, [this](auto...) { giveUp(); }));
}

void RSceneLoading::checkSong(const SongFiles& files, std::string bytes) {
    // Carries the bytes back together with their sum, so that a whole song is moved through the
    // job and not copied.
    struct Summed {
        std::string bytes;
        std::string sum;
    };
    // Listed sums are those of the deciphered files.
    auto sum = [bytes = std::move(bytes),
                decode = FileUtils::getInstance().getDecoder()](const base::JobQueue::Abandoned&) mutable {
        // The sum has to be taken before the next line moves the bytes away. The deciphered text
        // serves only for the sum; what goes on to keepSong() is the downloaded bytes.
        std::string deciphered = FileManagement::GetStringMD5(decode ? decode(bytes) : bytes);
        return Summed{std::move(bytes), std::move(deciphered)};
    };
    _fileWork.run(std::move(sum), [this, files](Summed song) {
        if (isWholeSong(files, song.bytes, song.sum)) {
            keepSong(files, std::move(song.bytes));
        } else {
            failDownload();
        }
    });
}

bool RSceneLoading::isWholeSong(const SongFiles& files, const std::string& bytes, const std::string& sum) const {
    const RemoteResourceHelper& resources = *getGame()->getRemoteRssourceHelper();
    // A song that is not listed has no sum to compare with, so any download of it that is not
    // empty passes. An empty path fails as well, as there would be nowhere to save the song.
    const bool isWhole =
        !resources.isSongListed(files.songName) || resources.isSameVersionForFile(kSong, files.songName, sum);
    return !bytes.empty() && isWhole && !files.songPath.empty();
}

void RSceneLoading::keepSong(const SongFiles& files, std::string bytes) {
    // The play opens the file itself, so it waits until the song is on the disk.
    FileSaves::getInstance().write(files.songPath, std::move(bytes), base::FileAccess::Everyone,
                                   whileAlive(this, [this](bool saved) {
                                       if (saved) {
                                           turnToGameScene();
                                       } else {
                                           failDownload();
                                       }
                                   }));
}

void RSceneLoading::failDownload() {
    // The scene is left only when the message calls back, so the user sees the error first.
    getGame()->getRemoteServers()->showGameServerErrorCode(kStatusBadReply,
                                                           whileAlive(this, [this](auto...) { giveUp(); }));
}

void RSceneLoading::setLoadingPercent(float percent) const {
    loadingBar->setPercent(percent);
    // The percentage is read back from the bar, so the marker follows the value that the bar
    // really holds. On a bar 400 wide, 25 percent puts it at 100 - 5 = 95.
    loadingEnd->setPositionX(loadingBar->getPercent() / 100 * loadingBar->getContentSize().width - kMarkerInset);
}

void RSceneLoading::turnToGameScene() const {
    // A song that was already at hand gets here without any progress, so the bar is filled now.
    setLoadingPercent(100);
    getGame()->turnToScene(EScene_GamePlay);
}

void RSceneLoading::giveUp() const {
    // The record of the game about to be played is dropped before the hub opens, since that play
    // will not take place.
    getGame()->getGameManager()->clearRecordGameData();
    getGame()->turnToScene(EScene_Main);
}
