#pragma once

#include "model/ItemRecords.h"
#include "model/RecordsFwd.h"
#include "net/stores/Store.h"

struct GameFactor;

/// The head-image catalogue with its play modifiers. What the player owns is kept in his user record.
class HeadImageCache : public Store<HeadImageCache> {
public:
    using FactorsByQuality = std::map<std::string, std::shared_ptr<GameFactor>>;

    /// The worst quality letter. The better ones are "C", "B", "A" and "S".
    static constexpr const char* kBaseQuality = "D";

    explicit HeadImageCache(model::User& player) : _player(player) {}

    void setHeadImages(const std::vector<model::HeadImage>& headImages);
    IdMap<model::HeadImage>* getHeadImages() { return &_headImages; }
    /// Index lookup.
    model::HeadImage* getHeadImageById(int id) { return &_headImages[id]; }

    /// No operation lists a head image twice, which would count its modifier twice: the entry that is there stays.
    const std::vector<model::UserHeadImage>& getUserHeadImages() const;
    void setUserHeadImages(std::vector<model::UserHeadImage> owned);
    void addUserHeadImage(const model::UserHeadImage& headImage);
    /// At the catalogue's quality. Ids below 1 are passed over.
    void addUserHeadImageByID(int id);
    /// Null when the player does not own it. The pointer ends with the next change to what he owns.
    const model::UserHeadImage* getOwnedUserHeadImageById(int id) const;
    void setUserHeadImagesQuality(int id, const std::string& quality);

    /// Whether the player owns it at the best quality for which it has an effect text.
    bool isUserHeadImageFullLevel(int id);
    /// Whether these pieces and this gold pay for a step up from the quality `level`.
    bool isHeadImageCanUpgrade(int id, const std::string& level, int pieces, int gold);

    /// The first modifiers given for an id stay.
    void addHeadImageGameFactor(int id, FactorsByQuality factors) { _factors.try_emplace(id, std::move(factors)); }
    /// Null when there is none.
    GameFactor* getHeadImageGameFactor(int id, const std::string& quality);
    void clearHeadImagesGameFactor() { _factors.clear(); }
    /// Modifiers have no text of their own: the effect texts are in the head image's `levels`.
    static std::string getHeadImageFactorDescribe(int /*id*/, const std::string& /*quality*/) { return {}; }

private:
    model::User& _player;
    IdMap<model::HeadImage> _headImages;
    IdMap<FactorsByQuality> _factors;
};
