#pragma once

#include <vector>

#include "model/RecordsFwd.h"

/// Where a player stands on the way to his next VIP level.
struct VipProgress {
    /// 0 to 10.
    int badge = 0;
    /// 0 at the top level.
    int nextLevel = 0;
    int missingReceipt = 0;
    /// Stops at 99.
    int percent = 0;

    bool operator==(const VipProgress&) const = default;
};

VipProgress vipProgressOf(int vipLevel, float totalReceipt, const std::vector<model::Vip>& levels);
