/*
 * Loads the game's catalogues into their stores, from a file kept on the device if it can be read
 * and from the server otherwise. Each catalogue method pairs a store's setter with a file type and
 * a request, and leaves the rest to getCatalogue. That function tries the file, sends the request,
 * fills the store from the reply and then writes the reply's text to the file through the FileWork
 * queue. The level table and the MD5 list at the end bypass this path and are requested on each
 * call.
 */
#include "base/Files.h"
#include "base/Log.h"
#include "core/RGame.h"
#include "core/util/FileManagement.h"
#include "core/util/FileWork.h"
#include "engine/files/FileUtils.h"
#include "model/Records.h"
#include "net/client/GameServerUrl.h"
#include "net/client/RemoterServers.h"
#include "net/client/ServerTransport.h"
#include "net/stores/ActivityCache.h"
#include "net/stores/AlbumCache.h"
#include "net/stores/ChallengeCache.h"
#include "net/stores/EquipCache.h"
#include "net/stores/GameCache.h"
#include "net/stores/GiftBagCache.h"
#include "net/stores/GoodsCache.h"
#include "net/stores/HeadImageCache.h"
#include "net/stores/LoginAwardCache.h"
#include "net/stores/MailCache.h"
#include "net/stores/MusicCache.h"
#include "net/stores/PropCache.h"
#include "net/stores/RechargeCache.h"
#include "net/stores/StoryCache.h"
#include "net/stores/VipCache.h"
#include "net/sync/CatalogueFiles.h"

using namespace GameServerUrl;

namespace {

/// Fills a store from a catalogue's text, which is never empty, or throws UnreadableReply and leaves the store alone.
using StoreFiller = std::function<void(const ServerReply& text)>;

// One catalogue to load: `type` determines the path of its kept file, so it must differ between
// catalogues, and `fillStore` reads the text in the same way whether it comes from the file or
// from the server.
struct Catalogue {
    std::string_view type;
    ServerRequest request;
    StoreFiller fillStore;
};

// Record is deduced from the setter, so the setter's parameter decides what the text is parsed as.
// The result of read is dereferenced unchecked, which is why empty texts must be held back by the
// callers. Parsing ends before the setter is called, so a text that throws changes nothing. The
// store is held as a plain pointer and must still exist when the reply arrives.
template <class Store, class Record>
StoreFiller into(Store* store, void (Store::*setter)(const std::vector<Record>&)) {
    return [store, setter](const ServerReply& text) { (store->*setter)(*text.read<std::vector<Record>>()); };
}

// Returns true only if the store was filled. An empty or unreadable file is deleted and reported
// as false, just like a file that does not exist, so the caller fetches the catalogue again and
// writes a new file.
bool fillFromKeptFile(const std::string& path, const StoreFiller& fillStore) {
    const auto& files = engine::FileUtils::getInstance();
    if (!files.fileExists(path)) {
        return false;
    }
    // The text is wrapped as a successful reply so that the same filler serves both sources.
    const ServerReply kept{kStatusOk, files.readText(path)};
    try {
        // An empty text would give the filler no record to dereference, so it goes straight to the
        // removal below.
        if (!kept.body.empty()) {
            fillStore(kept);
            return true;
        }
    } catch (const UnreadableReply& error) {
        base::log("cannot read %s: %s", path.c_str(), error.what());
    }
    engine::FileUtils::removeFile(path);
    return false;
}

/// `done` comes once the file is kept, which is done off the game's thread as it waits for the storage.
bool getCatalogue(RGame& game, ServerTransport& transport, FileWork& keptFiles, Catalogue catalogue,
                  StatusCallback done, FailureCallback failed) {
    // A readable file wins without any request, so a newer catalogue is fetched only once the old
    // file is gone. In that case the result is false and neither `done` nor `failed` is called:
    // the caller must go on by itself. True means that a request was sent and the callbacks will
    // report.
    const std::string path = keptCataloguePath(game.getDocumentDir(), catalogue.type);
    if (fillFromKeptFile(path, catalogue.fillStore)) {
        return false;
    }
    // The lambda outlives this call, so it owns the path, the filler and `done`. The queue is held
    // by reference and has to live until the reply has been handled.
    const auto fillAndKeep = [path, fillStore = std::move(catalogue.fillStore), done = std::move(done),
                              &keptFiles](const ServerReply& reply) {
        // With no text there is nothing to fill or keep: the store stays as it was, no file is
        // written, and `done` still gets the status.
        if (reply.body.empty()) {
            callIfSet(done, reply.status);
            return;
        }
        // Filling comes before keeping: an unreadable text throws here and so never reaches the
        // file.
        fillStore(reply);
        // The job runs after the reply may be gone, so it takes its own copy of the text.
        const auto keep = [path, body = reply.body](const base::JobQueue::Abandoned&) {
            return FileManagement::WriteFile(body.data(), path, body.size());
        };
        keptFiles.run(keep, [path, done, status = reply.status](bool kept) {
            // The game goes on without the file: the catalogue is only fetched again at the next start.
            if (!kept) {
                base::log("cannot keep %s", path.c_str());
            }
            callIfSet(done, status);
        });
    };
    // No token is sent, so a catalogue does not depend on a login, and no busy overlay covers the
    // screen while it loads.
    transport.sendRequest(std::move(catalogue.request).withoutToken().withoutOverlay().onFailure(std::move(failed)),
                          fillAndKeep);
    return true;
}

}  // namespace

// The pattern for the catalogue methods below: true means that a request is on its way, false that
// the store is already filled from the kept file and no callback will come.
bool RemoterServers::getMusics(StatusCallback done, FailureCallback failed) {
    const auto fill = into(_game.getGameCache()->getMusicCache(), &MusicCache::setMusics);
    // Changing the type string changes the file's path, so a catalogue kept under the old one is
    // no longer found and is fetched again.
    return getCatalogue(_game, *_transport, *_keptFiles, {"MUSIC", ServerRequest::get(URL_MUSICS), fill},
                        std::move(done), std::move(failed));
}

bool RemoterServers::getAlbums(StatusCallback done, FailureCallback failed) {
    const auto fill = into(_game.getGameCache()->getAlbumCache(), &AlbumCache::setAlbums);
    return getCatalogue(_game, *_transport, *_keptFiles, {"ALBUM", ServerRequest::get(URL_ALBUMS), fill},
                        std::move(done), std::move(failed));
}

bool RemoterServers::getChallenges(StatusCallback done, FailureCallback failed) {
    const auto fill = into(_game.getGameCache()->getChallengeCache(), &ChallengeCache::setChallengs);
    return getCatalogue(_game, *_transport, *_keptFiles, {"CHALLENGE", ServerRequest::get(URL_CHALLENGES), fill},
                        std::move(done), std::move(failed));
}

bool RemoterServers::getStoryGates(StatusCallback done, FailureCallback failed) {
    const auto fill = into(_game.getGameCache()->getStoryCache(), &StoryCache::setStoryGates);
    return getCatalogue(_game, *_transport, *_keptFiles, {"STORY", ServerRequest::get(URL_STORY_GATES), fill},
                        std::move(done), std::move(failed));
}

bool RemoterServers::getNormalActivities(StatusCallback done, FailureCallback failed) {
    const auto fill = into(_game.getGameCache()->getActivityCache(), &ActivityCache::setActivities);
    return getCatalogue(_game, *_transport, *_keptFiles, {"ACTIVITY", ServerRequest::get(URL_NORMAL_ACTIVITIES), fill},
                        std::move(done), std::move(failed));
}

bool RemoterServers::getEquips(StatusCallback done, FailureCallback failed) {
    const auto fill = into(_game.getGameCache()->getEquipCache(), &EquipCache::setAllEquips);
    return getCatalogue(_game, *_transport, *_keptFiles, {"EQUIP", ServerRequest::get(URL_EQUIPES), fill},
                        std::move(done), std::move(failed));
}

bool RemoterServers::getHeadImages(StatusCallback done, FailureCallback failed) {
    const auto fill = into(_game.getGameCache()->getHeadImageCache(), &HeadImageCache::setHeadImages);
    return getCatalogue(_game, *_transport, *_keptFiles, {"HEAD_IMAGE", ServerRequest::get(URL_HEADIMAGES), fill},
                        std::move(done), std::move(failed));
}

bool RemoterServers::getProps(StatusCallback done, FailureCallback failed) {
    const auto fill = into(_game.getGameCache()->getPropCache(), &PropCache::setProps);
    return getCatalogue(_game, *_transport, *_keptFiles, {"PROP", ServerRequest::get(URL_PROPS), fill}, std::move(done),
                        std::move(failed));
}

bool RemoterServers::getGoods(StatusCallback done, FailureCallback failed) {
    const auto fill = into(_game.getGameCache()->getGoodsCache(), &GoodsCache::setGoods);
    // The goods are requested with POST, unlike the other catalogues, but their text is kept and
    // read back in the same way.
    return getCatalogue(_game, *_transport, *_keptFiles, {"GOODS", ServerRequest::post(URL_GOODS), fill},
                        std::move(done), std::move(failed));
}

bool RemoterServers::getRechargeitems(StatusCallback done, FailureCallback failed) {
    const auto fill = into(_game.getGameCache()->getRechargeCache(), &RechargeCache::setRechargeItems);
    return getCatalogue(_game, *_transport, *_keptFiles, {"RECHARGEITEM", ServerRequest::get(URL_RECHARGEITEMS), fill},
                        std::move(done), std::move(failed));
}

bool RemoterServers::getVips(StatusCallback done, FailureCallback failed) {
    // The store's list is a plain member without a setter, so `into` does not fit. The text is
    // parsed before the assignment, so an unreadable one leaves the old list.
    const auto fill = [this](const ServerReply& text) {
        _game.getGameCache()->getVipCache()->vips = *text.read<std::vector<model::Vip>>();
    };
    return getCatalogue(_game, *_transport, *_keptFiles, {"VIP", ServerRequest::get(URL_VIPS), fill}, std::move(done),
                        std::move(failed));
}

bool RemoterServers::getGiftBag(StatusCallback done, FailureCallback failed) {
    const auto fill = into(_game.getGameCache()->getGiftBagCahce(), &GiftBagCache::setGiftBag);
    return getCatalogue(_game, *_transport, *_keptFiles, {"GIFT_PACKS", ServerRequest::get(URL_GIFT_BAG), fill},
                        std::move(done), std::move(failed));
}

bool RemoterServers::getLoginAwards(StatusCallback done, FailureCallback failed) {
    const auto fill = into(_game.getGameCache()->getLoginAwardCache(), &LoginAwardCache::setNormalLoginAwardCache);
    return getCatalogue(_game, *_transport, *_keptFiles, {"LOGIN_AWARD", ServerRequest::get(URL_LOGIN_AWARDS), fill},
                        std::move(done), std::move(failed));
}

// Shares its store with getLoginAwards but uses another setter and another file type; with the
// same type, the two would read and overwrite each other's file.
bool RemoterServers::getFirstWeekLoginAward(StatusCallback done, FailureCallback failed) {
    const auto fill = into(_game.getGameCache()->getLoginAwardCache(), &LoginAwardCache::setFirstLoginAwardCache);
    return getCatalogue(_game, *_transport, *_keptFiles,
                        {"FIRST_WEEK_LOGIN_AWARD", ServerRequest::get(URL_FIRST_WEEK_LOGIN_AWARDS), fill},
                        std::move(done), std::move(failed));
}

bool RemoterServers::getAnnouncements(StatusCallback done, FailureCallback failed) {
    // Announcements live in the mail store, next to whatever else it holds, and have a kept file
    // of their own.
    const auto fill = into(_game.getGameCache()->getMailCache(), &MailCache::setAnnouncements);
    return getCatalogue(_game, *_transport, *_keptFiles, {"ANNOUNCEMENT", ServerRequest::get(URL_ANNOUCEMENTS), fill},
                        std::move(done), std::move(failed));
}

// Nothing is kept on the device here, so there is no result to tell a file from a request: `done`
// or `failed` reports each call. An empty body leaves the level table as it was.
void RemoterServers::getUserLevelTable(StatusCallback done, FailureCallback failed) {
    const auto book = [this](const ServerReply& reply) {
        if (const auto table = reply.read<std::vector<int>>()) {
            _game.setLevelExpTable(*table);
        }
    };
    _transport->sendRequest(ServerRequest::get(URL_USER_LEVEL_EXPERIENCE).withoutToken().onFailure(std::move(failed)),
                            book, std::move(done));
}

// Hands the reply's text to `done` unparsed, and stores nothing.
void RemoterServers::getGameObjectsMd5(TextCallback done, FailureCallback failed) {
    _transport->sendRequest(
        ServerRequest::get(URL_RESOURCES_MD5).withoutToken().withoutOverlay().onFailure(std::move(failed)), {},
        std::move(done));
}
