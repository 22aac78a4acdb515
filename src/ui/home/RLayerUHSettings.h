/*
 * Declares a tab whose controls all work on one shared Preference: init finds the bars and the
 * Preference, and the private methods then use them without a null check, so none of them may run
 * before it.
 */
#pragma once

#include "core/Preference.h"
#include "ui/home/RLayerUserHomeBase.h"

namespace engine {
class LoadingBar;
}

/// The settings tab. It changes the Preference in memory; that is saved when the scene is left.
class RLayerUHSettings : public RLayerUserHomeBase {
public:
    enum LoadingBarType : int { LoadingBarType_Music = 0, LoadingBarType_Effect = 1 };

    static engine::Ref<RLayerUHSettings> create();
    bool init();

    void updateWindow() override {}

private:
    // Any type other than music yields the effect bar.
    engine::LoadingBar* barOf(LoadingBarType type) const;
    void initSlider(std::string_view name, LoadingBarType type, float volume);
    // Expects the touch as the widget reports it, not yet relative to the bar.
    void changeLoadingBarPercent(LoadingBarType type, engine::Vec2 touch);
    void changeSkipPrologueStatus(bool enabled);
    void selectGameEffectLevel(Preference::EffectLevel level);
    void quitSystem();

    engine::Widget* _settingsPanel = nullptr;
    engine::LoadingBar* _musicBar = nullptr;
    engine::LoadingBar* _effectBar = nullptr;
    Preference* _preference = nullptr;
};
