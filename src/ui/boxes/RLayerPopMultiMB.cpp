/*
 * Plays a queue of boxes by chaining each exit to the next showing. A show call fixes which end to
 * work from, `showNext` hooks and shows the box there, and its exit schedules `popFromSequence`,
 * which drops it and goes on. Pushing alone shows nothing.
 */
#include "ui/boxes/RLayerPopMultiMB.h"

#include "engine/Director.h"
#include "engine/Scheduler.h"

bool RLayerPopMultiMB::init() {
    _self = this;
    return true;
}

RLayerPopMultiMB::~RLayerPopMultiMB() {
    // The scheduled closure holds a bare `this`, so it must not outlive the queue. `&_boxes` is
    // the key it was scheduled under.
    engine::Director::getInstance().getScheduler().unscheduleAll(&_boxes);
}

void RLayerPopMultiMB::pushToSequence(engine::Ref<RLayerPop> box) {
    _boxes.push_back(std::move(box));
}

void RLayerPopMultiMB::showFromBack() {
    _order = Order::FromBack;
    showNext();
}

void RLayerPopMultiMB::showFromHead() {
    _order = Order::FromHead;
    showNext();
}

void RLayerPopMultiMB::popFromSequence() {
    if (!_boxes.empty() && _order == Order::FromBack) {
        _boxes.pop_back();
    } else if (!_boxes.empty() && _order == Order::FromHead) {
        _boxes.pop_front();
    }
    if (_boxes.empty() && _self) {
        // Dropping `_self` at once could destroy the queue while this method still has `showNext`
        // to run.
        engine::keepUntilFrameEnd(std::exchange(_self, nullptr));
    }
    showNext();
}

void RLayerPopMultiMB::showNext() {
    if (_boxes.empty() || _order == Order::None) {
        return;
    }
    RLayerPop* box = _order == Order::FromBack ? _boxes.back() : _boxes.front();
    if (auto* watched = dynamic_cast<RLayerPopPrivateMB*>(box)) {
        // A box also leaves when its whole scene does, so the next one waits for a frame.
        watched->setExitCallback(engine::whileAlive(this, [this] {
            engine::Director::getInstance().getScheduler().scheduleOnce(
                &_boxes, "popFromSequence", [this](float) { popFromSequence(); }, 0);
        }));
    }
    box->show();
}
