#pragma once

#include <string>
#include <vector>

#include "model/Enums.h"
#include "model/ShopRecords.h"
#include "scenes/helpers/LayoutPanel.h"

class RGame;

/// The top-up window: sells gold or stamina for `brokenChart`. That currency's own offers are listed but not sold.
class RLayerRecharge : public LayoutPanel {
public:
    /// Opens the window over the running scene.
    static void show(RGame* game, RechargeWindowType type);
    static engine::Ref<RLayerRecharge> create(RGame* game, RechargeWindowType type);
    /// The window stays empty unless the catalogue has exactly as many offers as the layout has places for the type.
    virtual bool init(RGame* game, RechargeWindowType type);

    /// What a listed offer gives, in words; empty when it has no top-up item.
    std::string getRechargeItemTitle(int index, RechargeWindowType type) const;
    static bool sortGoods(const model::Goods& a, const model::Goods& b) { return a.getId() < b.getId(); }

private:
    void initData(RechargeWindowType type);
    void initUI(RechargeWindowType type);
    void initItem(int index);
    void spreadItems();
    void onItemClicked(int index);
    model::RechargeItem itemOf(const model::Goods& goods) const;

    RGame* _game = nullptr;
    RechargeWindowType _type = RechargeWindowType_Gold;
    std::vector<model::Goods> _offers;
};
