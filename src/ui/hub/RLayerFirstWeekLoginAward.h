#pragma once

#include "model/RecordsFwd.h"
#include "scenes/helpers/LayoutPanel.h"
#include "ui/hub/OwedAward.h"

/// The awards of a new player's first days in a row. It stamps the day just reached, shows its award and grants it.
class RLayerFirstWeekLoginAward : public LayoutPanel {
public:
    static engine::Ref<RLayerFirstWeekLoginAward> create();
    bool init();

private:
    void initDay(int day, int reachedDay);
    void presentAward(engine::Widget* stamp, const model::Award& award);

    OwedAward _owed{*this};
};
