/*
 * Works out which kept catalogue files the server has changed, deletes those, and then has each
 * getter fill its store. The server's list of sums arrives first; the comparing and deleting run
 * as a job off the game's thread, and its completion starts the getters. A count of open requests
 * and a flag for the handled list together decide `isDone`, so the flag is raised last. A failure
 * at any of these requests leads back to the same request.
 */
#include "net/sync/CatalogueSync.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <thread>
#include <vector>

#include "base/Json.h"
#include "core/RGame.h"
#include "core/util/FileManagement.h"
#include "core/util/FileWork.h"
#include "engine/files/FileUtils.h"
#include "net/client/RemoterServers.h"
#include "net/sync/CatalogueFiles.h"

namespace {

/// Lets the deletions settle on slow storage before the getters look for their files.
constexpr std::chrono::milliseconds kPauseAfterDeleting{200};

struct Catalogue {
    std::string_view type;
    CatalogueSync::Getter getter;
};

constexpr std::array kCatalogues = {
    Catalogue{"MUSIC", &RemoterServers::getMusics},
    Catalogue{"CHALLENGE", &RemoterServers::getChallenges},
    Catalogue{"PROP", &RemoterServers::getProps},
    Catalogue{"GOODS", &RemoterServers::getGoods},
    Catalogue{"HEAD_IMAGE", &RemoterServers::getHeadImages},
    Catalogue{"EQUIP", &RemoterServers::getEquips},
    Catalogue{"ALBUM", &RemoterServers::getAlbums},
    Catalogue{"ACTIVITY", &RemoterServers::getNormalActivities},
    Catalogue{"RECHARGEITEM", &RemoterServers::getRechargeitems},
    Catalogue{"ANNOUNCEMENT", &RemoterServers::getAnnouncements},
    Catalogue{"STORY", &RemoterServers::getStoryGates},
    Catalogue{"LOGIN_AWARD", &RemoterServers::getLoginAwards},
    Catalogue{"VIP", &RemoterServers::getVips},
    Catalogue{"FIRST_WEEK_LOGIN_AWARD", &RemoterServers::getFirstWeekLoginAward},
    Catalogue{"GIFT_PACKS", &RemoterServers::getGiftBag},
};

bool isCatalogueType(std::string_view type) {
    return std::any_of(kCatalogues.begin(), kCatalogues.end(),
                       [type](const Catalogue& catalogue) { return catalogue.type == type; });
}

struct ListedSum {
    std::string path;
    std::string md5;
};

// Entries of a type that is not in the table are skipped, so a path is built only from a known
// name. With a document directory of "/d/", the type "MUSIC" gives "/d/Cache/MUSIC.json".
std::vector<ListedSum> listedSums(base::Json list, const std::string& documentDir) {
    std::vector<ListedSum> sums;
    for (const base::Json entry : list) {
        const std::string_view type = entry["type"].asStringView();
        if (isCatalogueType(type)) {
            sums.push_back({keptCataloguePath(documentDir, type), std::string(entry["md5"].asStringView())});
        }
    }
    return sums;
}

void deleteChangedFiles(const std::vector<ListedSum>& sums, const engine::FileUtils::Decoder& decode) {
    for (const ListedSum& sum : sums) {
        if (FileManagement::GetFileMD5(sum.path, decode) != sum.md5) {
            engine::FileUtils::removeFile(sum.path);
        }
    }
}

}  // namespace

void CatalogueSync::start() {
    // A repeated start, after an error or for a new round, must not look done because of the flag
    // left by an earlier one.
    _listHandled = false;
    engine::FileUtils::createFolder(_game.getDocumentDir() + "Cache");
    _game.getRemoteServers()->getGameObjectsMd5([this](int, const std::string& json) { handleList(json); },
                                                [this] { start(); });
}

void CatalogueSync::handleList(const std::string& json) {
    const base::JsonDocument list(json);
    if (!list.root().isArray()) {
        _game.getRemoteServers()->showGameServerErrorCode(kStatusBadReply, [this](int) { start(); });
        return;
    }
    // The job owns copies of the sums and the decoder, so it touches neither this object nor the
    // Json document, which is gone when this method returns.
    auto work = [sums = listedSums(list.root(), _game.getDocumentDir()),
                 decode = engine::FileUtils::getInstance().getDecoder()](const base::JobQueue::Abandoned&) {
        deleteChangedFiles(sums, decode);
        std::this_thread::sleep_for(kPauseAfterDeleting);
        return true;
    };
    _fileWork.run(std::move(work), [this](bool) { getCatalogues(); });
}

void CatalogueSync::getCatalogues() {
    for (const Catalogue& catalogue : kCatalogues) {
        getCatalogue(catalogue.getter);
    }
    getLevelTable();
    _listHandled = true;
}

// A getter that returns false has nothing open and is not counted. After a failure the count drops
// by one before the new request raises it again, so a catalogue is counted once however often it
// is retried.
void CatalogueSync::getCatalogue(Getter getter) {
    const auto answered = [this](int) { --_pendingCatalogues; };
    const auto failed = [this, getter] {
        --_pendingCatalogues;
        getCatalogue(getter);
    };
    if ((_game.getRemoteServers()->*getter)(answered, failed)) {
        // If the answer came during the call itself, the count would go from 0 to -1 and this
        // would bring it back to 0, so the balance holds in either order.
        ++_pendingCatalogues;
    }
}

// This request is not part of the pending count, so `isDone` does not wait for its reply.
void CatalogueSync::getLevelTable() {
    _game.getRemoteServers()->getUserLevelTable({}, [this] { getLevelTable(); });
}
