#include "net/sync/RemoteResourceHelper.h"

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

bool isUpToDate(const ResourceFile& file) {
    return base::isFile(file.savePath) && FileManagement::GetFileMD5(file.savePath) == file.md5;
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
    const bool installed = engine::FileUtils::removeFile(path) && writeTo(unfinished, bytes) &&
                           RUnzip::Unzip(unfinished, folder) && std::rename(unfinished.c_str(), path.c_str()) == 0;
    if (installed) {
        base::log("finish unzip %s", path.c_str());
    } else {
        engine::FileUtils::removeFile(unfinished);
    }
    return installed;
}

}  // namespace

std::shared_ptr<RemoteResourceHelper> RemoteResourceHelper::create(RGame* game) {
    return std::make_shared<RemoteResourceHelper>(game);
}

ESyncState RemoteResourceHelper::getNormalFilesState() {
    if (_state == ESyncState_SyncingObjects && _catalogues.isDone()) {
        _state = ESyncState_ObjectsDone;
        base::log("finish sync objects");
    }
    return _state;
}

float RemoteResourceHelper::getDoneKilobytes() const {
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

void RemoteResourceHelper::handleFilesInfo(const std::string& json) {
    if (std::optional<ResourceList> list = ResourceList::parse(json, _game.getDocumentDir())) {
        _list = std::move(*list);
        compareNormalFiles();
    } else {
        _game.getRemoteServers()->showGameServerErrorCode(kStatusBadReply, [this](int) { startCheckFiles(); });
    }
}

void RemoteResourceHelper::compareNormalFiles() {
    base::log("start check files");
    _downloads.clear();
    finish_normal_files = _endedDownloads = 0;
    _totalKilobytes = _finishedKilobytes = _currentReceivedBytes = 0;
    for (const auto& [name, file] : _list.normalFiles) {
        if (!isUpToDate(file)) {
            _downloads.push_back(file);
            _totalKilobytes += file.kilobytes;
        }
    }
    total_normal_files = static_cast<int>(_downloads.size());
    _state = _downloads.empty() ? ESyncState_FilesDone : ESyncState_NeedDownload;
    base::log("finish check files");
}

void RemoteResourceHelper::updateFiles() {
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
    _game.getRemoteServers()->download(
        file.name, [this, file](int, const std::string& bytes) { receiveFile(file, bytes); },
        [this](double, double receivedBytes) { _currentReceivedBytes = static_cast<float>(receivedBytes); },
        [this] { endDownload(); });
}

void RemoteResourceHelper::receiveFile(const ResourceFile& file, const std::string& bytes) {
    base::log("finish download %s", file.savePath.c_str());
    _currentReceivedBytes = 0;
    if (!handleFile(file, bytes)) {
        base::log("cannot install %s", file.savePath.c_str());
        _game.getRemoteServers()->showGameServerErrorCode(kStatusBadReply, [this](int) { endDownload(); });
        return;
    }
    ++finish_normal_files;
    _finishedKilobytes += file.kilobytes;
    endDownload();
}

bool RemoteResourceHelper::handleFile(const ResourceFile& file, const std::string& bytes) {
    if (FileManagement::GetStringMD5(engine::FileUtils::getInstance().decode(bytes)) != file.md5) {
        return false;
    }
    if (file.name.ends_with(".zip")) {
        return installArchive(file.savePath, bytes);
    }
    if (!writeTo(file.savePath, bytes)) {
        return false;
    }
    if (file.name.ends_with(".lua") || file.name.ends_with(".luac")) {
        _game.getLuaMachine()->runLuaFile(file.savePath);
        base::log("finish run %s", file.savePath.c_str());
    }
    return true;
}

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
