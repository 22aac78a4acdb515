/*
 * Holds one pending callback and runs it once, on request or when a timer callback finds the game
 * turning to another scene.
 */
#include "ui/hub/OwedAward.h"

#include <utility>

#include "core/RGame.h"
#include "engine/scene/Node.h"

namespace {

constexpr std::string_view kLeavingTimer = "settleBeforeLeaving";

}  // namespace

void OwedAward::owe(std::function<void()> grant) {
    settle();
    _grant = std::move(grant);
    _panel.schedule(kLeavingTimer, [this](float) {
        if (RGame::getInstance()->isTurningScene()) {
            settle();
        }
    });
}

void OwedAward::settle() {
    _panel.unschedule(kLeavingTimer);
    // The member is emptied before the call, so a grant that comes back to `settle` finds nothing
    // to run.
    callIfSet(std::exchange(_grant, {}));
}
