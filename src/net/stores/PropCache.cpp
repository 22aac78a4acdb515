/*
 * Merges the catalogue by id, replaces the stock as a whole and adjusts single counts.
 */
#include "net/stores/PropCache.h"

#include "model/Balances.h"

void PropCache::setProps(const std::vector<model::Prop>& props) {
    store::mergeById(_props, props);
}

void PropCache::setUserProps(const std::vector<model::UserProp>& stock) {
    IdMap<model::UserProp> byId;
    store::mergeById(byId, stock);
    setUserProps(std::move(byId));
}

void PropCache::setUserProps(IdMap<model::UserProp> stock) {
    _stock = std::move(stock);
    _userPropInit = true;
}

void PropCache::addUserPropByID(int id, int delta) {
    // Just a delta of exactly -1 is dropped for a missing prop; another one, such as -2, makes a
    // record.
    if (delta != -1 || _stock.contains(id)) {
        model::UserProp& held = _stock[id].setId(id);
        held.setCount(model::clampedSum(held.getCount(), delta));
    }
}
