/*
 * Lets a player whose `getIsSuper` is set claim the daily gold, and locks the button once the
 * claim is recorded. A tap sends the request, and the reply redraws the button and opens the
 * reward popup.
 */
#include "ui/hub/RLayerMonthCard.h"

#include "core/RGame.h"
#include "engine/widgets/Button.h"
#include "model/Pricing.h"
#include "model/RewardRecords.h"
#include "net/client/RemoterServers.h"
#include "scenes/helpers/Taps.h"
#include "ui/hub/RewardPopup.h"

engine::Ref<RLayerMonthCard> RLayerMonthCard::create() {
    return engine::makeInitialised<RLayerMonthCard>();
}

bool RLayerMonthCard::init() {
    initLayout("mouth_card/mouth_card.csb", "panel/panel_mouth_card");
    bindCloseButton("button_close", Closing::Hide);
    // For all others the button stays as it is laid out: locked.
    if (RGame::getInstance()->getUser().getIsSuper()) {
        onSilentTap(widget("button_action"), [this] { receive(); });
        updateButton();
    }
    return true;
}

// The state is read from the user each time, so this serves both the opening of the panel and the
// moment after a claim.
void RLayerMonthCard::updateButton() {
    constexpr const char* kReceived = "mouth_card/muscle_received.png";
    auto* button = widget<engine::Button>("button_action");
    const bool isReceived = RGame::getInstance()->getUser().getIsReceiveSuperAward();
    button->setEnabled(!isReceived);
    if (isReceived) {
        button->loadTextures(kReceived, kReceived, kReceived);
    } else {
        button->loadTextures("mouth_card/muscle_receive.png", "mouth_card/muscle_receive_pressed.png");
    }
}

void RLayerMonthCard::receive() {
    RGame* game = RGame::getInstance();
    game->getRemoteServers()->receiveMonthCardAward(whileAlive(this, [this, game](int) {
        updateButton();
        // This award only feeds the popup. The display of the player's balances is refreshed from
        // the popup's callback.
        popUpReward(this, {model::Award().setGold(model::kMonthCardDailyGold)},
                    [game] { game->updateUserInfoDisplay(); });
    }));
}
