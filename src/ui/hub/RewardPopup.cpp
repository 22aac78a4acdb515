/*
 * Wraps the reward window for callers that only need to show awards and learn of the confirmation.
 */
#include "ui/hub/RewardPopup.h"

#include "model/RewardRecords.h"
#include "net/client/Callbacks.h"
#include "ui/hub/RLayerReward.h"

void popUpReward(engine::Node* panel, const std::vector<model::Award>& awards, std::function<void()> confirmed) {
    const auto window = RLayerReward::create();
    panel->addChild(window);
    // The window stores this callback itself, so it is captured as a plain pointer; an owning
    // reference would keep the window alive in a cycle.
    window->setSureCallback([shown = window.get(), confirmed = std::move(confirmed)] {
        callIfSet(confirmed);
        shown->close(LayoutPanel::Closing::Remove);
    });
    window->showReward(awards, false);
}
