#pragma once

#include <deque>

#include "ui/boxes/RLayerPopPrivateMB.h"

/// Shows boxes one after the other, each when the one before has left the scene. The queue keeps itself alive until
/// `popFromSequence` finds it empty.
class RLayerPopMultiMB : public RLayerPopPrivateMB {
public:
    bool init();
    ~RLayerPopMultiMB() override;

    void pushToSequence(engine::Ref<RLayerPop> box);
    /// These do nothing for an empty queue.
    void showFromBack();
    void showFromHead();
    /// Drops the box that was shown and shows the next.
    void popFromSequence();
    /// Drops the waiting boxes.
    void clearSurplus() { _boxes.clear(); }

    using RLayerPopPrivateMB::show;
    /// The queue has nothing of its own to show.
    void show() override {}

private:
    enum class Order { None, FromBack, FromHead };

    void showNext();

    std::deque<engine::Ref<RLayerPop>> _boxes;
    Order _order = Order::None;
    engine::Ref<RLayerPopMultiMB> _self;
};
