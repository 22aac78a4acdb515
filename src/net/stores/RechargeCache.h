/*
 * Holds the offers by id; a later list overwrites those with the same id and leaves the others in
 * place.
 */
#pragma once

#include "model/ShopRecords.h"
#include "net/stores/Store.h"

/// The offers of the top-up window.
class RechargeCache : public Store<RechargeCache> {
public:
    void setRechargeItems(const std::vector<model::RechargeItem>& items) { store::mergeById(_items, items); }
    IdMap<model::RechargeItem>* getRechargeItems() { return &_items; }
    /// Index lookup.
    model::RechargeItem getRechargeItemByID(int id) { return _items[id]; }

private:
    IdMap<model::RechargeItem> _items;
};
