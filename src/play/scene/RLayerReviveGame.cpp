/*
 * Shows the score and the price of going on, and turns taps on the two buttons into the callbacks
 * that the owner sets. Giving up reports at once. Reviving first compares the user's balance with
 * the price, then asks the server to take it, and reports only from the server's answer. Both
 * steps use the price last given to setScoreCanpu, so that call has to come before open.
 */
#include "play/scene/RLayerReviveGame.h"

#include "core/RGame.h"
#include "engine/layout/Layout.h"
#include "engine/widgets/Text.h"
#include "net/client/RemoterServers.h"
#include "scenes/helpers/Taps.h"
#include "scenes/helpers/Texts.h"
#include "scenes/helpers/UIUtils.h"
#include "ui/boxes/RLayerPop.h"

using namespace engine;

Ref<RLayerReviveGame> RLayerReviveGame::create() {
    return makeInitialised<RLayerReviveGame>();
}

bool RLayerReviveGame::init() {
    _game = RGame::getInstance();
    addChild(loadLayout("reborn/reborn.csb"));
    _panel = child(this, "panel_back");
    onTap(_panel, "button_giveup", [this] { giveup(); });
    onTap(_panel, "button_reborn", [this] { reborn(); });
    UIUtils::adaptNode(_panel, "panel_center");
    return true;
}

void RLayerReviveGame::setScoreCanpu(int score, int price) {
    _price = price;
    child<Text>(_panel, "score_fnt")->setString(std::to_string(score));
    child<Text>(_panel, "label_canpu")->setString(std::to_string(price));
}

void RLayerReviveGame::open() {
    setVisible(true);
    // The owner reuses one popup for several offers, and a paid revive leaves it disabled.
    setLayoutEnabled(true);
    UIUtils::nodeFadeIn(this);
}

void RLayerReviveGame::setLayoutEnabled(bool enabled) {
    _panel->setEnabled(enabled);
}

void RLayerReviveGame::reborn() {
    // A balance equal to the price is enough: at a price of 20, 19 leads to the message and 20 to
    // the server.
    if (_game->getUser().getBrokenChart() < _price) {
        _game->showMessage(describe(MultiLanguage::EDescriptionType_BrokenChartNotEnough),
                           whileAlive(this, [this](int tag) {
                               if (tag == kBoxYes) {
                                   _game->showRechargeWindow(RechargeWindowType_BrokenChart);
                               }
                           }));
        return;
    }
    _game->getRemoteServers()->gameReviveCostBrokenChart(_price, whileAlive(this, [this](int) {
                                                             // Disabled before the fade, so that a popup still
                                                             // fading out takes no further taps.
                                                             setLayoutEnabled(false);
                                                             UIUtils::invisibleNodeFadeOut(this);
                                                             callIfSet(_reviveCallback);
                                                         }));
}

void RLayerReviveGame::giveup() const {
    callIfSet(_giveUpCallback);
}
