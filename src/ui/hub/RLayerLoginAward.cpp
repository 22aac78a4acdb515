/*
 * Draws the calendar from the player's received days, marking each day as received, missed or
 * still to come. Today's stamp is animated on the first login of the day, and a missed day can be
 * tapped and bought. Both paths end in `signAction`, whose animation opens the day's award box
 * and, when the calendar is complete, the full-sign box after it. The boxes only display awards
 * here.
 */
#include "ui/hub/RLayerLoginAward.h"

#include <algorithm>

#include "core/RGame.h"
#include "engine/actions/Actions.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/Text.h"
#include "net/client/RemoterServers.h"
#include "net/stores/GameCache.h"
#include "net/stores/LoginAwardCache.h"
#include "scenes/flow/ForeverUICom.h"
#include "scenes/helpers/Pictures.h"
#include "scenes/helpers/Taps.h"
#include "scenes/helpers/Texts.h"
#include "ui/boxes/Prompts.h"
#include "ui/hub/AwardFace.h"
#include "ui/hub/RewardPopup.h"
#include "ui/rules/CommonHelper.h"

namespace {

// The full-sign award is stored in the same table as the days, under day 29.
constexpr int kFullSignDay = RLayerLoginAward::kDayCount + 1;
constexpr int kFullSignSlots = 6;
/// Today's stamp waits for the panel to fade in.
constexpr float kTodayStampDelaySeconds = 0.22F;
constexpr float kReReceiveStampDelaySeconds = 0.04F;
constexpr float kStampStartScale = 10;
constexpr float kStampPressedScale = 0.1F;
constexpr float kStampBeatSeconds = 0.1F;

struct AwardPart {
    std::string picture;
    int count = 0;
    bool isProp = false;
};

/// What the calendar has pictures for.
std::vector<AwardPart> partsOf(const model::Award& award) {
    // The order counts, as a calendar cell shows only the first part that remains. The full-sign
    // slots follow the same order.
    std::vector<AwardPart> parts = {
        {"login_award/award_item_chart.png", award.getBrokenChart()},
        {"login_award/award_item_gold.png", award.getGold()},
        {"login_award/award_item_exp.png", award.getExperience()},
        {"login_award/award_item_muscle.png", award.getMuscle()},
    };
    // Only these four amounts are filtered. Props are added afterwards with whatever count they
    // have.
    std::erase_if(parts, [](const AwardPart& part) { return part.count < 1; });
    for (const model::UserProp& prop : award.getProps()) {
        parts.push_back({propPicture(prop.getId()), prop.getCount(), true});
    }
    return parts;
}

// An award of 10 gold and 5 experience shows the gold picture alone, without a number. An award
// with no parts leaves the picture of the layout.
void initAwardItem(engine::Widget* cell, const model::Award& award) {
    engine::child(cell, "text_count")->setVisible(false);
    if (const std::vector<AwardPart> parts = partsOf(award); !parts.empty()) {
        showAwardPicture(engine::child<engine::ImageView>(cell, "iamge_award"), parts[0].picture, parts[0].isProp);
    }
}

/// Null for a day that the store lacks.
const model::Award* awardOfDay(int day) {
    const auto* entry = RGame::getInstance()->getGameCache()->getLoginAwardCache()->getNormalLoginAward(day);
    return entry ? &entry->getAward() : nullptr;
}

}  // namespace

engine::Ref<RLayerLoginAward> RLayerLoginAward::create() {
    return engine::makeInitialised<RLayerLoginAward>();
}

bool RLayerLoginAward::init() {
    _game = RGame::getInstance();
    initLayout("login_award/login_award.csb", "panel/panel_sign");
    bindCloseButton("button_close", Closing::Hide);
    initLoginAwards();
    initFullSignAward();
    return true;
}

// This counts entries without looking at the day numbers, so it relies on each day being listed
// once.
bool RLayerLoginAward::isFullSign() {
    return RGame::getInstance()->getUser().getLoginAward().getReceivedDays().size() == kDayCount;
}

void RLayerLoginAward::initLoginAwards() {
    const std::vector<int>& received = _game->getUser().getLoginAward().getReceivedDays();
    // The last entry is taken as today. With days 1, 2 and 5 received, 3 and 4 are missed and 6
    // onwards lie ahead. An empty list gives 0, so no day counts as missed and no stamp is played.
    const int today = received.empty() ? 0 : received.back();
    for (int day = 1; day <= kDayCount; ++day) {
        const model::Award* award = awardOfDay(day);
        if (!award) {
            continue;
        }
        initAwardItem(cellOf(day), *award);
        if (std::ranges::find(received, day) != received.end()) {
            initUserLoginAward(day, DayState::Received);
        } else {
            initUserLoginAward(day, day < today ? DayState::Missed : DayState::Future);
        }
        if (day == today && _game->getUser().getIsTodayFirstLogin() &&
            !_game->isAwardStatusSet(EMainScene_AwardStatus_LoginAward)) {
            // The status is set before the animation starts, so a panel built again later does not
            // stamp the same login twice.
            _game->setAwardStatus(EMainScene_AwardStatus_LoginAward);
            signAction(day, kTodayStampDelaySeconds);
        }
    }
}

// Also called again after a missed day has been bought. The state `Received` then turns touch off,
// so the day cannot be bought a second time from its cell.
void RLayerLoginAward::initUserLoginAward(int day, DayState state) {
    engine::Widget* cell = cellOf(day);
    auto* mark = engine::child<engine::ImageView>(cell, "iamge_state");
    mark->loadTexture(state == DayState::Missed ? "login_award/re_receive.png" : "login_award/received.png");
    mark->setVisible(state != DayState::Future);
    if (state == DayState::Missed) {
        onTap(cell, [this, day] { reReceiveLoginAward(day); });
    } else {
        cell->setTouchEnabled(false);
    }
}

// With three parts, slots 1 to 3 are filled and 4 to 6 are hidden. Parts beyond the sixth are not
// shown, and a day 29 missing from the store hides all slots.
void RLayerLoginAward::initFullSignAward() {
    const model::Award* award = awardOfDay(kFullSignDay);
    const std::vector<AwardPart> parts = award ? partsOf(*award) : std::vector<AwardPart>();
    for (int index = 0; index < kFullSignSlots; ++index) {
        engine::Widget* slot = widget("Panel_full_sign_award/Panel_full_sign_award_" + std::to_string(index + 1));
        slot->setVisible(index < std::ssize(parts));
        if (slot->isVisible()) {
            const AwardPart& part = parts[index];
            showAwardPicture(engine::child<engine::ImageView>(slot, "image_award"), part.picture, part.isProp);
            engine::child<engine::Text>(slot, "text_count")->setString("x" + std::to_string(part.count));
            engine::child(slot, "image_state")->setVisible(false);
        }
    }
}

void RLayerLoginAward::signAction(int day, float delaySeconds) {
    engine::Widget* stamp = engine::child(cellOf(day), "iamge_state");
    // The mark was made visible when the cell was set up, so it is hidden until the delay is over.
    stamp->setVisible(false);
    const auto press = [this, stamp, day](float) {
        // The stamp comes down over the neighbouring cells.
        cellOf(day)->setLocalZOrder(1);
        stamp->setScale(kStampStartScale);
        stamp->setVisible(true);
        // The stamp shrinks from 10 to 0.1 in 0.2 seconds, springs back to 1 in 0.1 and rests for
        // 0.1. The award box thus opens 0.4 seconds after the press begins.
        stamp->run(engine::sequence(engine::scaleTo(2 * kStampBeatSeconds, kStampPressedScale),
                                    engine::scaleTo(kStampBeatSeconds, 1), engine::delay(kStampBeatSeconds),
                                    engine::call([this, day] { showDayAwardBox(day); })));
    };
    stamp->scheduleOnce("runSignAction", press, delaySeconds);
}

void RLayerLoginAward::showDayAwardBox(int day) {
    if (const model::Award* award = awardOfDay(day)) {
        // The full-sign check sits in the popup's callback, so the two boxes follow each other
        // instead of overlapping.
        popUpReward(this, {*award}, [this] {
            if (isFullSign()) {
                showMonthAwardBox();
            }
        });
    }
}

void RLayerLoginAward::showMonthAwardBox() {
    if (const model::Award* award = awardOfDay(kFullSignDay)) {
        std::vector<model::Award> parts;
        // Splits the one award into the list that the popup takes.
        CommonHelper::convertAwardToAvardVector(*award, parts);
        popUpReward(this, parts);
    }
}

void RLayerLoginAward::reReceiveLoginAward(int day) {
    const ForeverUICom* boxes = _game->getForeverUICom();
    // A player with exactly the price may go on. One with less is offered the recharge window
    // instead, and that callback holds only the game, so it does not depend on this panel.
    if (_game->getUser().getBrokenChart() < kReReceivePrice) {
        boxes->getChoiceMB()->show(describe(MultiLanguage::EDescriptionType_BrokenChartNotEnough),
                                   ifYes([game = _game] { game->showRechargeWindow(RechargeWindowType_BrokenChart); }));
        return;
    }
    const auto buyDay = [this, day] {
        _game->getRemoteServers()->reReceiveLoginAward(day, kReReceivePrice, kDayCount,
                                                       whileAlive(this, [this, day](int) { onReReceived(day); }));
    };
    // `buyDay` uses `this`, and both the question and the server's reply can outlast the panel,
    // hence a `whileAlive` at each of the two steps.
    boxes->getChoiceMidMB()->show(
        describe(MultiLanguage::EDescriptionType_ReReceiveLoginAward, {{"$count", kReReceivePrice}}),
        ifYes(whileAlive(this, buyDay)));
}

void RLayerLoginAward::onReReceived(int day) {
    _game->updateUserInfoDisplay();
    // Must come before `signAction`: it swaps the picture to the received mark and makes it
    // visible, and `signAction` then hides it again for the animation.
    initUserLoginAward(day, DayState::Received);
    signAction(day, kReReceiveStampDelaySeconds);
}

engine::Widget* RLayerLoginAward::cellOf(int day) const {
    return widget("panel_sign/panel_day_" + std::to_string(day));
}
