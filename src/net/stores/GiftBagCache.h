#pragma once

#include "model/ShopRecords.h"
#include "net/stores/Store.h"

/// The gift packs, and the ids of those the player has.
class GiftBagCache : public Store<GiftBagCache> {
public:
    /// A pack that is stored already stays as it is.
    void setGiftBag(const std::vector<model::Giftbag>& packs) {
        for (const model::Giftbag& pack : packs) {
            _packs.try_emplace(pack.getId(), pack);
        }
    }
    IdMap<model::Giftbag> getGiftBag() const { return _packs; }
    /// Null for an unknown id.
    model::Giftbag* getGiftById(int id) { return store::find(_packs, id); }

    void setUserHas(std::vector<int> ids) { _ownedIds = std::move(ids); }
    std::vector<int> getUserHas() const { return _ownedIds; }
    void addOneGift(int id) { _ownedIds.push_back(id); }
    void addOneGift(const model::Giftbag& pack) { addOneGift(pack.getId()); }

private:
    std::vector<int> _ownedIds;
    IdMap<model::Giftbag> _packs;
};
