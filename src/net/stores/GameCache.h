#pragma once

#include <memory>

#include "model/RecordsFwd.h"

class ActivityCache;
class AlbumCache;
class ChallengeCache;
class EquipCache;
struct Footprint;
class FriendCache;
class GiftBagCache;
class GoodsCache;
class HeadImageCache;
class LoginAwardCache;
class MailCache;
class MusicCache;
class PieceCache;
class PropCache;
class RankingsCache;
class RechargeCache;
class StoryCache;
class UserCache;
struct VipCache;

/// Owns the client's stores: copies of the server's catalogues, and what the screens need to know of the player
/// between requests. Store.h tells the conventions that they share.
class GameCache {
public:
    /// `player` is the record in which the logged-in user is kept, login after login. It must outlive the stores,
    /// some of which read and change it in place.
    static std::shared_ptr<GameCache> create(model::User& player);
    explicit GameCache(model::User& player);

    /// Forgets what belongs to the player, so that the next login inherits nothing. The catalogues stay.
    void clearPlayerData();

    MusicCache* getMusicCache() const { return _musicCache.get(); }
    ChallengeCache* getChallengeCache() const { return _challengeCache.get(); }
    EquipCache* getEquipCache() const { return _equipCache.get(); }
    PropCache* getPropCache() const { return _propCache.get(); }
    HeadImageCache* getHeadImageCache() const { return _headImageCache.get(); }
    AlbumCache* getAlbumCache() const { return _albumCache.get(); }
    ActivityCache* getActivityCache() const { return _activityCache.get(); }
    RechargeCache* getRechargeCache() const { return _rechargeCache.get(); }
    FriendCache* getFriendCache() const { return _friendCache.get(); }
    MailCache* getMailCache() const { return _mailCache.get(); }
    GoodsCache* getGoodsCache() const { return _goodsCache.get(); }
    Footprint* getFootprint() const { return _footprint.get(); }
    PieceCache* getPieceCache() const { return _pieceCache.get(); }
    GiftBagCache* getGiftBagCahce() const { return _giftBagCache.get(); }
    StoryCache* getStoryCache() const { return _storyCache.get(); }
    RankingsCache* getRankingsCache() const { return _rankingsCache.get(); }
    UserCache* getUserCache() const { return _userCache.get(); }
    LoginAwardCache* getLoginAwardCache() const { return _loginAwardCache.get(); }
    VipCache* getVipCache() const { return _vipCache.get(); }

private:
    std::shared_ptr<MusicCache> _musicCache;
    std::shared_ptr<ChallengeCache> _challengeCache;
    std::shared_ptr<EquipCache> _equipCache;
    std::shared_ptr<PropCache> _propCache;
    std::shared_ptr<HeadImageCache> _headImageCache;
    std::shared_ptr<AlbumCache> _albumCache;
    std::shared_ptr<ActivityCache> _activityCache;
    std::shared_ptr<RechargeCache> _rechargeCache;
    std::shared_ptr<FriendCache> _friendCache;
    std::shared_ptr<MailCache> _mailCache;
    std::shared_ptr<GoodsCache> _goodsCache;
    std::shared_ptr<Footprint> _footprint;
    std::shared_ptr<PieceCache> _pieceCache;
    std::shared_ptr<GiftBagCache> _giftBagCache;
    std::shared_ptr<StoryCache> _storyCache;
    std::shared_ptr<RankingsCache> _rankingsCache;
    std::shared_ptr<UserCache> _userCache;
    std::shared_ptr<LoginAwardCache> _loginAwardCache;
    std::shared_ptr<VipCache> _vipCache;
};
