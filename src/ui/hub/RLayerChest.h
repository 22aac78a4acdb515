#pragma once

#include <array>
#include <deque>
#include <string>

#include "model/Enums.h"
#include "model/LotteryCost.h"
#include "model/RecordsFwd.h"
#include "scenes/helpers/LayoutPanel.h"
#include "ui/hub/OwedAward.h"

class RGame;
class RLayerReward;

/// The lottery: a chest paid in gold and one paid in `brokenChart`, each drawn once or ten times, and a free draw of
/// the gold chest whenever the game's countdown has run out. Closing only hides the panel.
class RLayerChest : public LayoutPanel {
public:
    enum CostType : int { CostType_Gold = kLotteryCostGold, CostType_BrokenChart = kLotteryCostBrokenChart };

    static constexpr int _kFreeButtonTag = 199;

    static engine::Ref<RLayerChest> create();
    bool init();

    /// Offers the free draw, or tells how long it is until the next.
    void updateFreeStatus();

private:
    /// The showcases, by cost type.
    static constexpr std::array<std::array<int, 6>, 2> _pRewardID = {
        {{19, 18, 17, 20, 7, 13}, {22, 26, 21, 10, 15, 25}}};
    static constexpr std::array<std::array<GoodsType, 6>, 2> _pRewardType = {{
        {GoodsType_HeadImage, GoodsType_HeadImage, GoodsType_HeadImage, GoodsType_HeadImage, GoodsType_Equip,
         GoodsType_Equip},
        {GoodsType_HeadImage, GoodsType_Equip, GoodsType_Equip, GoodsType_Equip, GoodsType_Equip, GoodsType_Equip},
    }};

    void initChest(CostType type);
    void initShowcase(CostType type);
    static void onHeadImageClicked(int id, GoodsType type);
    void closeClick();

    void buyClicked(const engine::Widget* sender, CostType type, int times);
    void playDraw(CostType type, int times);
    void requestDraw(CostType type, int times);
    /// Grants the result and has its useless pieces converted. `panel` is null when it has gone.
    static void convertPiecesToGold(model::LotteryAward result, RLayerChest* panel);
    void showAwardWindow(const model::LotteryAward& result);
    void closeAwardWindow();
    void showNextHint();

    RGame* _game = nullptr;
    /// Null until the first result.
    RLayerReward* _rewardWindow = nullptr;
    OwedAward _owed{*this};
    /// The front one is being shown.
    std::deque<std::string> _hints;
    /// Whether a draw may start.
    bool _ready = true;
};
