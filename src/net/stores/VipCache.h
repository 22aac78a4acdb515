#pragma once

#include "model/ShopRecords.h"
#include "net/stores/Store.h"

struct VipCache : Store<VipCache> {
    /// The tiers in the server's order. A new catalogue replaces them all.
    std::vector<model::Vip> vips;
};
