#pragma once

#include "scenes/helpers/LayoutPanel.h"

class RGame;

/// The sign-in calendar. The server signs each day's first login in and grants its award; this panel stamps that day,
/// shows the award, and sells the days that were missed. Closing only hides it.
class RLayerLoginAward : public LayoutPanel {
public:
    static constexpr int kDayCount = 28;
    /// In `brokenChart`.
    static constexpr int kReReceivePrice = 2;

    static engine::Ref<RLayerLoginAward> create();
    bool init();
    void show() { reopen(); }

    /// Whether every day has been received, which earns the award of the day after the last.
    static bool isFullSign();

private:
    enum class DayState { Received, Missed, Future };

    void initLoginAwards();
    void initUserLoginAward(int day, DayState state);
    void initFullSignAward();
    void signAction(int day, float delaySeconds);
    void showDayAwardBox(int day);
    void showMonthAwardBox();
    void reReceiveLoginAward(int day);
    void onReReceived(int day);

    engine::Widget* cellOf(int day) const;

    RGame* _game = nullptr;
};
