/*
 * Fills the cells of days 1 to 6 from the cached awards and stamps those already reached. The day
 * that equals the player's run of logins also gets an animated stamp and a popup, and its award is
 * put in `_owed`. Closing the popup, closing the panel or leaving the scene then grants it,
 * whichever comes first.
 */
#include "ui/hub/RLayerFirstWeekLoginAward.h"

#include "core/RGame.h"
#include "engine/actions/Actions.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/Text.h"
#include "net/stores/GameCache.h"
#include "net/stores/LoginAwardCache.h"
#include "scenes/helpers/Pictures.h"
#include "scenes/helpers/Taps.h"
#include "ui/hub/RewardPopup.h"

namespace {

/// The seventh day's award comes with the login itself, and its cell is the layout's own.
constexpr int kLastGrantedDay = 6;
constexpr float kStampStartScale = 10;
constexpr float kStampScale = 1.3F;
constexpr float kStampSeconds = 0.7F;

// The cell has room for one amount, and the order of the list decides which. An award of 5 muscle
// and 20 gold shows the 5 muscle. If no amount is positive, the cell stays as laid out.
void showFirstAmount(engine::Widget* cell, const model::Award& award) {
    const std::initializer_list<std::pair<const char*, int>> amounts = {
        {"commom/panel_award/award_item_chart_2.png", award.getBrokenChart()},
        {"commom/panel_award/award_item_muslce_2.png", award.getMuscle()},
        {"commom/panel_award/award_item_gold_2.png", award.getGold()},
    };
    for (const auto& [frame, amount] : amounts) {
        if (amount > 0) {
            engine::child<engine::ImageView>(cell, "image_award_icon_bg/image_award_icon")->loadTexture(frame);
            engine::child<engine::Text>(cell, "text_day_count")->setString(std::to_string(amount));
            return;
        }
    }
}

}  // namespace

engine::Ref<RLayerFirstWeekLoginAward> RLayerFirstWeekLoginAward::create() {
    return engine::makeInitialised<RLayerFirstWeekLoginAward>();
}

bool RLayerFirstWeekLoginAward::init() {
    initLayout("fisrt_week_login_award/first_week_login_award.csb", "panel/panel_login_award");
    addAwardAtlas();
    for (int day = 1; day <= kLastGrantedDay; ++day) {
        initDay(day, RGame::getInstance()->getUser().getContinuousLoginDays());
    }
    onTap(widget("button_close"), EnumSoundEffects_Close, [this] {
        // Settled before the panel and its `_owed` are removed.
        _owed.settle();
        close(Closing::RemoveAtOnce);
    });
    return true;
}

void RLayerFirstWeekLoginAward::initDay(int day, int reachedDay) {
    const model::LoginAward* entry =
        RGame::getInstance()->getGameCache()->getLoginAwardCache()->getFirstWeekLoginAward(day);
    if (!entry) {
        return;
    }
    engine::Widget* cell = widget("panel_day_" + std::to_string(day) + "_award");
    showFirstAmount(cell, entry->getAward());
    engine::Widget* stamp = engine::child(cell, "image_received");
    stamp->setVisible(day <= reachedDay);
    // With 3 days reached, days 1 to 3 carry the stamp and only day 3 is presented. From 7 on, all
    // six are stamped and none is presented.
    if (day == reachedDay) {
        presentAward(stamp, entry->getAward());
    }
}

void RLayerFirstWeekLoginAward::presentAward(engine::Widget* stamp, const model::Award& award) {
    stamp->setScale(kStampStartScale);
    stamp->run(engine::eased(engine::Easing::QuartOut, engine::scaleTo(kStampSeconds, kStampScale)));
    // Owed before the popup opens, so the grant does not depend on the popup being closed. The
    // award is captured by value for a callback that runs later.
    _owed.owe([award] {
        RGame::getInstance()->getUserGameAward(award);
        RGame::getInstance()->updateUserInfoDisplay();
    });
    popUpReward(this, {award}, [this] { _owed.settle(); });
}
