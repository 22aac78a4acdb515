/*
 * Carries the logged-in user through the game: login, awards, experience, logout and sharing. A
 * login reply is copied into the game object first, and the stores, guide, notices, poll and
 * statistics are then set up from that copy. Awards change the same user in place and spread to
 * the stores, with notices raised on the way. The statistics object may be null, so it is tested
 * before each use.
 */
#include <algorithm>

#include "base/DeploymentSettings.h"
#include "core/MsgManager.h"
#include "core/RGame.h"
#include "core/analytics/IAccountStatistics.h"
#include "core/util/Tools.h"
#include "engine/Director.h"
#include "engine/Scheduler.h"
#include "kits/Sharing.h"
#include "model/Balances.h"
#include "net/client/RemoterServers.h"
#include "net/stores/AlbumCache.h"
#include "net/stores/EquipCache.h"
#include "net/stores/FriendCache.h"
#include "net/stores/GameCache.h"
#include "net/stores/GiftBagCache.h"
#include "net/stores/HeadImageCache.h"
#include "net/stores/MusicCache.h"
#include "net/stores/PieceCache.h"
#include "net/stores/PropCache.h"
#include "net/stores/RankingsCache.h"
#include "ui/guide/RUIComGuide.h"
#include "ui/hub/RLayerRecharge.h"
#include "ui/rules/PieceHelper.h"
#include "ui/rules/RankingUtils.h"

namespace {

constexpr float kPollSeconds = 60;
/// A new level fills the stamina up to this.
constexpr int kLevelUpStamina = 6;

// The stores outlive a login, so the previous player's data is cleared before the new lists go in.
void fillStores(GameCache& stores, const model::User& user) {
    stores.clearPlayerData();
    stores.getPieceCache()->setAllPieces(user.getUserPieceRelations());
    stores.getAlbumCache()->setUserAlbums(user.getUserAlbums());
    stores.getMusicCache()->setSchemeScores(user.getUserSchemeRelations());
    stores.getFriendCache()->setFriends(user.getUserFriends());
    stores.getPropCache()->setUserProps(user.getUserProps());
    stores.getGiftBagCahce()->setUserHas(user.getUserGiftPackRelation());
}

/// Scheduling the poll again at the next login leaves one timer.
void startPolling(RemoterServers& servers) {
    auto& director = engine::Director::getInstance();
    // The timer keeps a reference to the servers object, which must therefore outlive it. The
    // application shuts the director down before it destroys the game object that owns the
    // servers.
    const auto poll = [&servers](float) {
        servers.getMailsFromServer({});
        servers.getDonationsInfo({});
    };
    director.getScheduler().schedule(&director, "updateEmailsAndDonation", poll, kPollSeconds);
}

void addItems(GameCache& stores, MsgManager& notices, const model::Award& award) {
    for (const model::UserProp& prop : award.getProps()) {
        stores.getPropCache()->addUserPropByID(prop.getId(), prop.getCount());
    }
    for (const int musicId : award.getMusics()) {
        stores.getMusicCache()->grantMusic(musicId);
    }
    // One notice covers all head images of the award, however many there are. Equipment below
    // raises one per item, since its notice depends on the type of the item.
    if (!award.getHeadImages().empty()) {
        notices.receiveNotice(MsgManager::EMSG_HeadImage);
    }
    for (const int headImageId : award.getHeadImages()) {
        stores.getHeadImageCache()->addUserHeadImageByID(headImageId);
    }
    EquipCache& equips = *stores.getEquipCache();
    for (const int equipId : award.getEquips()) {
        equips.addUserEquip(equipId);
        // The type is read from the store's own record of the equipment, so the id must be one the
        // store can find.
        notices.receiveNotice(
            static_cast<MsgManager::EMSG>(EquipCache::adaptEquipType(equips.getEquipById(equipId)->getType())));
    }
}

void addPieces(PieceCache& held, RUIComGuide& guide, const std::vector<model::Piece>& pieces) {
    for (const model::Piece& piece : pieces) {
        held.addPiece(piece);
        // The guide gets the piece as the store holds it, not as the award brought it, so the
        // piece has to be added to the store before this lookup.
        guide.addPiece(*held.getPieceByTypeAndId(piece.getPieceType(), piece.getPieceId()));
    }
    if (!pieces.empty()) {
        PieceHelper::checkPieceNotice();
    }
}

kits::ShareSetup shareSetup(const base::DeploymentSettings& settings) {
    return {.appKey = settings.get("share_app_key"),
            .chatApp = {settings.get("share_chat_app_id"), settings.get("share_chat_app_secret")},
            .messengerApp = {settings.get("share_messenger_app_id"), settings.get("share_messenger_app_key")},
            .targetLink = settings.get("share_link"),
            .platforms = {3, 4, 1, 2}};
}

/// Whether the player went through with sharing changes nothing in the game.
void shareCallback(bool /*succeeded*/) {}

}  // namespace

void RGame::setUserInfo(const model::UserInfo& info) {
    _userInfo = info;
    // This refers to the copy just made, not to the reply, so what expectRecovery changes stays
    // with the game.
    model::User& user = getUserMutable();
    fillStores(*_gameCache, user);
    _guide->initGuidePos(user.getNoviceGuideRecord());

    model::expectRecovery(user, getCurrentTimeInMs(), user.getRecoveryTime());
    _staminaCheckOn = true;

    // A countdown to the free draw that was started for an earlier login must not run on and raise
    // its notice for this user.
    _lotteryCountdownOn = false;
    // Old notices go first, because clearing after the next call would wipe those just raised for
    // this user.
    _msgManager->clearNotices();
    _msgManager->initNoticeWithUser(user);
    startPolling(*_remoteServers);

    // Each login replaces the statistics object, so later reports go to the account of the current
    // user id.
    _accountStatistics = IAccountStatistics::create(std::to_string(user.getId()));
    if (_accountStatistics) {
        _accountStatistics->setAccountName(user.getNickname());
        _accountStatistics->setAccountLevel(user.getLevel());
    }
}

void RGame::syncMuscleRecovery() {
    _remoteServers->syncUserMuscle({});
}

// Amounts are added before experience, so the stamina fill of a level-up works on balances that
// already include the award.
void RGame::getUserGameAward(const model::Award& award) {
    model::addAmounts(getUserMutable(), award);
    addUserExp(award.getExperience());
    addItems(*_gameCache, *_msgManager, award);
    addPieces(*_gameCache->getPieceCache(), *_guide, award.getPieces());
}

// Adds experience and raises the level as far as the table allows. With a table of 100, 300, 600,
// a user of level 0 with 50 experience who gains 300 has 350, passes 100 and 300, and ends at
// level 2.
void RGame::addUserExp(int amount) {
    model::User& user = getUserMutable();
    const int oldLevel = user.getLevel();
    const int topLevel = static_cast<int>(_levelExpTable.size());
    // An empty table makes the top level 0, so this also returns before back() is called on it. A
    // user at the top level gains no more experience.
    if (amount < 1 || oldLevel < 0 || oldLevel >= topLevel) {
        return;
    }
    // The total stops at the last entry: with 600 as the last one, 550 plus 200 gives 600, which
    // is just enough for the top level.
    user.setExperience(std::min(model::clampedSum(user.getExperience(), amount), _levelExpTable.back()));
    int level = oldLevel;
    // The level is compared first, because the top level equals the table's size and has no entry
    // to read.
    while (level < topLevel && user.getExperience() >= _levelExpTable[level]) {
        ++level;
    }
    user.setLevel(level);
    if (level == oldLevel) {
        return;
    }

    RankingUtils::updateMyRankingB(user.getId(), RankingType_Level, _gameCache->getRankingsCache()->getLevelCache(),
                                   oldLevel, level, _gameCache->getUserCache());
    if (_accountStatistics) {
        _accountStatistics->setAccountLevel(level);
    }
    // Fills up but never takes away: 4 becomes 6, while 9 stays 9. Rising several levels at once
    // fills only once.
    user.setMuscle(std::max(user.getMuscle(), kLevelUpStamina));
}

void RGame::logout() {
    // With the bits cleared, the once-per-login steps of the main hub can run again after the next
    // login.
    _awardStatus = 0;
    turnToScene(SceneIds::EScene_WelcomePage);
}

void RGame::showRechargeWindow(RechargeWindowType type) {
    RLayerRecharge::show(this, type);
}

void RGame::doSocialShare(const std::string& text) {
    // The screenshot is asked for now, while the sharing waits for the scheduler. The lambda holds
    // its own copies of the setup and the text, so the caller's string may be gone by then.
    const auto share = [setup = shareSetup(*_deploymentSettings), text, picture = Tools::screenShoot()](float) {
        kits::share(setup, text, picture, shareCallback);
    };
    engine::Director::getInstance().getScheduler().scheduleOnce(this, "ScreenShot", share, 0);
}
