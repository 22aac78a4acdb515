/*
 * Compares the listed resource files with those on disk, downloads and installs the outdated ones,
 * and afterwards runs the catalogue stage. Callers drive it by state: a check ends in either a
 * needed download or finished files, and the next stage begins when they call for it. Summing and
 * installing are jobs on the shared file work, while counters, state and scripts are handled in
 * the callbacks. Arrived files pass through a queue whose front is the one being installed. When
 * the last download has ended with some not installed, the comparison runs again and offers what
 * is still outdated.
 */
#include "net/sync/RemoteResourceHelper.h"

#include <algorithm>
#include <cstdio>

#include "base/Files.h"
#include "base/Log.h"
#include "core/RGame.h"
#include "core/scripts/LuaMachine.h"
#include "core/util/FileManagement.h"
#include "core/util/RUnzip.h"
#include "core/util/StrTool.h"
#include "engine/files/FileUtils.h"
#include "net/client/RemoterServers.h"

namespace {

constexpr const char* kFileListName = "DownLoadFile.json";
constexpr float kBytesPerKilobyte = 1024;

using Decoder = engine::FileUtils::Decoder;

// A missing file is outdated without being summed, because the existence test comes first.
bool isUpToDate(const ResourceFile& file, const Decoder& decode) {
    return base::isFile(file.savePath) && FileManagement::GetFileMD5(file.savePath, decode) == file.md5;
}

bool writeTo(const std::string& path, const std::string& bytes) {
    return FileManagement::WriteFile(bytes.data(), path, bytes.size());
}

/// The archive gets its listed name only when all of it is unpacked, so an unpacking that failed or was interrupted
/// leaves it missing, and it is fetched again.
bool installArchive(const std::string& path, const std::string& bytes) {
    const std::string unfinished = path + ".unpacking";
    std::string name;
    std::string folder;
    StrTool::splitFileName(path, name, folder);
    // The chain stops at the first step that fails. The rename comes last, since the listed name
    // is what marks a complete unpacking; `std::rename` returns 0 on success.
    const bool installed = engine::FileUtils::removeFile(path) && writeTo(unfinished, bytes) &&
                           RUnzip::Unzip(unfinished, folder) && std::rename(unfinished.c_str(), path.c_str()) == 0;
    if (!installed) {
        engine::FileUtils::removeFile(unfinished);
    }
    return installed;
}

bool isArchive(const ResourceFile& file) {
    return file.name.ends_with(".zip");
}

bool isScript(const ResourceFile& file) {
    return file.name.ends_with(".lua") || file.name.ends_with(".luac");
}

/// Keeps the file when its deciphered bytes have the listed sum; scripts are run afterwards, on the game's thread.
bool install(const ResourceFile& file, const std::string& bytes, const Decoder& decode) {
    // Without a decoder the bytes are summed as they came. Only the sum uses the deciphered bytes:
    // what is written below is the received form, which `isUpToDate` deciphers again at the next
    // check.
    if (FileManagement::GetStringMD5(decode ? decode(bytes) : bytes) != file.md5) {
        return false;
    }
    return isArchive(file) ? installArchive(file.savePath, bytes) : writeTo(file.savePath, bytes);
}

}  // namespace

std::shared_ptr<RemoteResourceHelper> RemoteResourceHelper::create(RGame* game) {
    return std::make_shared<RemoteResourceHelper>(game);
}

// The move from syncing to done happens here, when somebody asks, and not when the last catalogue
// is answered. Without polling the state stays at syncing.
ESyncState RemoteResourceHelper::getNormalFilesState() {
    if (_state == ESyncState_SyncingObjects && _catalogues.isDone()) {
        _state = ESyncState_ObjectsDone;
        base::log("finish sync objects");
    }
    return _state;
}

float RemoteResourceHelper::getDoneKilobytes() const {
    // With 300 kilobytes finished and 51200 bytes received of the current file, this gives 300 +
    // 50 = 350.
    return _finishedKilobytes + _currentReceivedBytes / kBytesPerKilobyte;
}

bool RemoteResourceHelper::isSameVersionForFile(EFileType type, const std::string& fileName,
                                                const std::string& md5) const {
    if (type == EFileType_Normal) {
        const auto file = _list.normalFiles.find(fileName);
        return file != _list.normalFiles.end() && file->second.md5 == md5;
    }
    const auto song = _list.musicSums.find(fileName);
    return song != _list.musicSums.end() && song->second == md5;
}

void RemoteResourceHelper::startCheckFiles() {
    base::log("start sync files");
    _state = ESyncState_CheckingFiles;
    _game.getRemoteServers()->download(
        kFileListName, [this](int, const std::string& json) { handleFilesInfo(json); }, {},
        [this] { startCheckFiles(); });
}

// An unreadable list leaves the previous `_list` as it was, and the list is requested again once
// the error has been shown.
void RemoteResourceHelper::handleFilesInfo(const std::string& json) {
    if (std::optional<ResourceList> list = ResourceList::parse(json, _game.getDocumentDir())) {
        _list = std::move(*list);
        compareNormalFiles();
    } else {
        _game.getRemoteServers()->showGameServerErrorCode(kStatusBadReply, [this](int) { startCheckFiles(); });
    }
}

// Runs after a new list and again after a round with failures, so it resets all the progress of
// the previous round. Files installed in that round now match their sums and drop out of the new
// one.
void RemoteResourceHelper::compareNormalFiles() {
    _state = ESyncState_CheckingFiles;
    base::log("start check files");
    _downloads.clear();
    finish_normal_files = _endedDownloads = 0;
    _totalKilobytes = _finishedKilobytes = _currentReceivedBytes = 0;
    std::vector<ResourceFile> listed;
    for (const auto& [name, file] : _list.normalFiles) {
        listed.push_back(file);
    }
    // The job gets its own copy of the entries, because `_list` belongs to the game's thread and
    // may be replaced there.
    auto check = [listed = std::move(listed),
                  decode = engine::FileUtils::getInstance().getDecoder()](const base::JobQueue::Abandoned& abandoned) {
        std::vector<ResourceFile> outdated;
        for (const ResourceFile& file : listed) {
            // Summing many files takes long, so the flag is looked at before each one. An
            // abandoned job returns a partial list.
            if (abandoned) {
                break;
            }
            if (!isUpToDate(file, decode)) {
                outdated.push_back(file);
            }
        }
        return outdated;
    };
    _fileWork.run(std::move(check),
                  [this](std::vector<ResourceFile> outdated) { finishCheckFiles(std::move(outdated)); });
}

void RemoteResourceHelper::finishCheckFiles(std::vector<ResourceFile> outdated) {
    _downloads = std::move(outdated);
    for (const ResourceFile& file : _downloads) {
        _totalKilobytes += file.kilobytes;
    }
    total_normal_files = static_cast<int>(_downloads.size());
    _state = _downloads.empty() ? ESyncState_FilesDone : ESyncState_NeedDownload;
    base::log("finish check files");
}

void RemoteResourceHelper::updateFiles() {
    // A second call during the downloads, or one before the check has ended, does nothing;
    // otherwise the same files would be requested and counted twice.
    if (_state != ESyncState_NeedDownload) {
        return;
    }
    _state = ESyncState_Downloading;
    for (const ResourceFile& file : _downloads) {
        downloadAndHandleFile(file);
    }
}

void RemoteResourceHelper::downloadAndHandleFile(const ResourceFile& file) {
    base::log("start download %s", file.savePath.c_str());
    // The callbacks hold their own copy of the entry, since `_downloads` is cleared when a new
    // comparison starts. A listed size of 2.5 kilobytes caps the progress at 2560 bytes.
    _game.getRemoteServers()->download(
        file.name, [this, file](int, std::string bytes) { receiveFile(file, std::move(bytes)); },
        [this, listedBytes = file.kilobytes * kBytesPerKilobyte](double, double receivedBytes) {
            // A listed size is rounded, so the file may bring a little more than it; the amount done would fall by
            // the difference when the file is counted by its listed size.
            _currentReceivedBytes = std::min(static_cast<float>(receivedBytes), listedBytes);
        },
        [this] { endDownload(); });
}

void RemoteResourceHelper::receiveFile(const ResourceFile& file, std::string bytes) {
    // In one step, or the amount done would fall while the file is written and unpacked, and while it waits for the
    // file before it, as the next download's progress begins.
    _finishedKilobytes += file.kilobytes;
    _currentReceivedBytes = 0;
    _arrived.push_back({file, std::move(bytes)});
    // A size of 1 means that nothing was being handled, so this file starts at once. With more in
    // the queue, `finishHandleFile` goes on to the next, which keeps a single install job at a
    // time.
    if (_arrived.size() == 1) {
        handleFile();
    }
}

/// Each file is handled whole before the next that has arrived, as if each were handled the moment it arrived. Its
/// bytes go with the job, and are freed on the job's thread.
void RemoteResourceHelper::handleFile() {
    ArrivedFile& arrived = _arrived.front();
    base::log("finish download %s", arrived.file.savePath.c_str());
    // The bytes are moved out but the entry is copied, because `finishHandleFile` still reads it
    // from the front of the queue.
    auto work = [file = arrived.file, bytes = std::move(arrived.bytes),
                 decode = engine::FileUtils::getInstance().getDecoder()](const base::JobQueue::Abandoned&) {
        return install(file, bytes, decode);
    };
    _fileWork.run(std::move(work), [this](bool installed) { finishHandleFile(installed); });
}

// Takes the handled file off the queue before it decides what follows. A file that was not
// installed counts as ended only when its error has been shown, but the next arrived file does not
// wait for that.
void RemoteResourceHelper::finishHandleFile(bool installed) {
    const ResourceFile file = std::move(_arrived.front().file);
    _arrived.pop_front();
    if (!installed) {
        base::log("cannot install %s", file.savePath.c_str());
        _game.getRemoteServers()->showGameServerErrorCode(kStatusBadReply, [this](int) { endDownload(); });
    } else {
        if (isArchive(file)) {
            base::log("finish unzip %s", file.savePath.c_str());
        } else if (isScript(file)) {
            _game.getLuaMachine()->runLuaFile(file.savePath);
            base::log("finish run %s", file.savePath.c_str());
        }
        ++finish_normal_files;
        endDownload();
    }
    if (!_arrived.empty()) {
        handleFile();
    }
}

// Called once for each download, whether installed or failed. With three downloads of which one
// failed, the first two calls return early; the third finds 3 ended but 2 finished, and compares
// again instead of reporting the files done.
void RemoteResourceHelper::endDownload() {
    if (++_endedDownloads < total_normal_files) {
        return;
    }
    if (finish_normal_files < total_normal_files) {
        compareNormalFiles();
        return;
    }
    _state = ESyncState_FilesDone;
    base::log("finish sync files");
}

void RemoteResourceHelper::updateRemoteObjectsInfo() {
    _state = ESyncState_SyncingObjects;
    base::log("do sync objects");
    _catalogues.start();
}
