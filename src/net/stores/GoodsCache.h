/*
 * Holds the goods by id, merging each batch into what is there, and hands them out live or as
 * copies filtered by type.
 */
#pragma once

#include "model/Enums.h"
#include "model/ShopRecords.h"
#include "net/stores/Store.h"

/// Everything on sale.
class GoodsCache : public Store<GoodsCache> {
public:
    void setGoods(const std::vector<model::Goods>& goods) {
        store::mergeById(_goods, goods);
        // Set even when the batch is empty.
        _goodsInit = true;
    }
    IdMap<model::Goods>* getGoods() { return &_goods; }
    /// Index lookup.
    model::Goods* getGoodsById(int id) { return &_goods[id]; }
    IdMap<model::Goods> getGoodsByType(GoodsType type) const {
        // The result is a copy, so changes to it do not reach the store.
        return store::copyIf(_goods, [&](const model::Goods& goods) { return goods.getType() == type; });
    }
    bool isGoodsInit() const { return _goodsInit; }

private:
    IdMap<model::Goods> _goods;
    bool _goodsInit = false;
};
