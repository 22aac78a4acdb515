#include "net/sync/CatalogueSync.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <thread>

#include "base/Json.h"
#include "core/RGame.h"
#include "core/util/FileManagement.h"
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

void deleteChangedFiles(base::Json list, const std::string& documentDir) {
    for (const base::Json entry : list) {
        const std::string_view type = entry["type"].asStringView();
        if (!isCatalogueType(type)) {
            continue;
        }
        const std::string path = keptCataloguePath(documentDir, type);
        if (FileManagement::GetFileMD5(path) != entry["md5"].asStringView()) {
            engine::FileUtils::removeFile(path);
        }
    }
}

}  // namespace

void CatalogueSync::start() {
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
    deleteChangedFiles(list.root(), _game.getDocumentDir());
    std::this_thread::sleep_for(kPauseAfterDeleting);
    for (const Catalogue& catalogue : kCatalogues) {
        getCatalogue(catalogue.getter);
    }
    getLevelTable();
    _listHandled = true;
}

void CatalogueSync::getCatalogue(Getter getter) {
    const auto answered = [this](int) { --_pendingCatalogues; };
    const auto failed = [this, getter] {
        --_pendingCatalogues;
        getCatalogue(getter);
    };
    if ((_game.getRemoteServers()->*getter)(answered, failed)) {
        ++_pendingCatalogues;
    }
}

void CatalogueSync::getLevelTable() {
    _game.getRemoteServers()->getUserLevelTable({}, [this] { getLevelTable(); });
}
