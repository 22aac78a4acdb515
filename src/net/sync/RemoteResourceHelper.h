#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "core/util/FileWork.h"
#include "net/sync/CatalogueSync.h"
#include "net/sync/ResourceList.h"

class RGame;

enum ESyncState : int {
    ESyncState_Idle = 0,
    ESyncState_CheckingFiles = 1,
    /// Waits for `updateFiles`. Reached again when some of the downloads have failed.
    ESyncState_NeedDownload = 2,
    ESyncState_Downloading = 3,
    /// Waits for `updateRemoteObjectsInfo`.
    ESyncState_FilesDone = 4,
    ESyncState_SyncingObjects = 5,
    ESyncState_ObjectsDone = 6,
};

/// Brings the document directory up to date with the servers: first the resource files, then the catalogues.
/// The welcome scene polls its state and moves it on. It lives as long as the server client that calls it back.
/// Files are summed, written and unpacked off the game's thread, and each step moves the state on in a later frame.
class RemoteResourceHelper {
public:
    enum EFileType : int { EFileType_Normal = 1, EFileType_Music = 2 };

    static std::shared_ptr<RemoteResourceHelper> create(RGame* game);
    explicit RemoteResourceHelper(RGame* game) : _game(*game), _catalogues(*game, _fileWork) {}

    ESyncState getNormalFilesState();

    /// Fetches the list of files and compares it with what is there.
    void startCheckFiles();
    /// Downloads what is missing or changed. Scripts are run and archives unpacked as they arrive.
    void updateFiles();
    void updateRemoteObjectsInfo();

    bool isSongListed(const std::string& fileName) const { return _list.musicSums.contains(fileName); }
    /// Whether the server lists this sum for the file. False for a file that it does not list.
    bool isSameVersionForFile(EFileType type, const std::string& fileName, const std::string& md5) const;

    // The update that is on offer or under way.
    int getTotalNormalFiles() const { return total_normal_files; }
    int getFinishNormalFiles() const { return finish_normal_files; }
    float getTotalKilobytes() const { return _totalKilobytes; }
    /// The finished files and what has arrived of the next.
    float getDoneKilobytes() const;

private:
    struct ArrivedFile {
        ResourceFile file;
        std::string bytes;
    };

    void handleFilesInfo(const std::string& json);
    void compareNormalFiles();
    void finishCheckFiles(std::vector<ResourceFile> outdated);
    void downloadAndHandleFile(const ResourceFile& file);
    void receiveFile(const ResourceFile& file, std::string bytes);
    void handleFile();
    void finishHandleFile(bool installed);
    void endDownload();

    RGame& _game;
    ESyncState _state = ESyncState_Idle;
    ResourceList _list;
    /// Before what uses it, which goes first.
    FileWork _fileWork;
    CatalogueSync _catalogues;

    std::vector<ResourceFile> _downloads;
    /// Downloaded and waiting to be handled, one at a time in the order of arrival; the first is being handled.
    std::deque<ArrivedFile> _arrived;
    int total_normal_files = 0;
    int finish_normal_files = 0;
    /// Finished, or given up after their error was shown.
    int _endedDownloads = 0;
    float _totalKilobytes = 0;
    /// Of the files whose bytes have all arrived, handled or not.
    float _finishedKilobytes = 0;
    float _currentReceivedBytes = 0;
};
