#pragma once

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

    static constexpr auto _uLotteryCost = kLotteryCost;
    static constexpr int _kFreeButtonTag = 199;

    static engine::Ref<RLayerChest> create();
    bool init();

    /// Offers the free draw, or tells how long it is until the next.
    void updateFreeStatus();

private:
    void initChest(CostType type);
    void initShowcase(CostType type);
    static void onHeadImageClicked(int id, GoodsType type);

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
