/*
 * Builds the stores once and hands the player's record to those that work on it. The stores live
 * as long as this object, and a change of player empties their personal parts in place, so
 * pointers to the stores stay valid. The includes supply the full types that the header only
 * declares.
 */
#include "net/stores/GameCache.h"

#include "net/stores/ActivityCache.h"
#include "net/stores/AlbumCache.h"
#include "net/stores/ChallengeCache.h"
#include "net/stores/EquipCache.h"
#include "net/stores/Footprint.h"
#include "net/stores/FriendCache.h"
#include "net/stores/GiftBagCache.h"
#include "net/stores/GoodsCache.h"
#include "net/stores/HeadImageCache.h"
#include "net/stores/LoginAwardCache.h"
#include "net/stores/MailCache.h"
#include "net/stores/MusicCache.h"
#include "net/stores/PieceCache.h"
#include "net/stores/PropCache.h"
#include "net/stores/RankingsCache.h"
#include "net/stores/RechargeCache.h"
#include "net/stores/StoryCache.h"
#include "net/stores/UserCache.h"
#include "net/stores/VipCache.h"

std::shared_ptr<GameCache> GameCache::create(model::User& player) {
    return std::make_shared<GameCache>(player);
}

// The equipment, head image and user stores receive the same record, so a change that one makes in
// it is seen by the others.
GameCache::GameCache(model::User& player)
    : _musicCache(MusicCache::create()),
      _challengeCache(ChallengeCache::create()),
      _equipCache(EquipCache::create(player)),
      _propCache(PropCache::create()),
      _headImageCache(HeadImageCache::create(player)),
      _albumCache(AlbumCache::create()),
      _activityCache(ActivityCache::create()),
      _rechargeCache(RechargeCache::create()),
      _friendCache(FriendCache::create()),
      _mailCache(MailCache::create()),
      _goodsCache(GoodsCache::create()),
      _footprint(Footprint::create()),
      _pieceCache(PieceCache::create()),
      _giftBagCache(GiftBagCache::create()),
      _storyCache(StoryCache::create()),
      _rankingsCache(RankingsCache::create()),
      _userCache(UserCache::create(player)),
      _loginAwardCache(LoginAwardCache::create()),
      _vipCache(VipCache::create()) {}

// The equipment and head image stores are not touched, because what the player owns of these is
// kept in his user record and not in the stores.
void GameCache::clearPlayerData() {
    _musicCache->clearPlayerData();
    _propCache->getUserProps()->clear();
    _albumCache->getUserAlbums()->clear();
    // This also resets the init flag, so isUserActivityInit is false until the next list is
    // stored.
    _activityCache->clearPlayerData();
    _friendCache->clear();
    _mailCache->clearPlayerData();
    // The other footprints keep their values through a change of player.
    _footprint->lastFreeSchemeId = 0;
    _pieceCache->clearPlayerData();
    // Only the owned ids are replaced; the packs belong to the catalogue and stay.
    _giftBagCache->setUserHas({});
    _storyCache->getUserStory()->clear();
    _rankingsCache->clearPlayerData();
    _userCache->clear();
}
