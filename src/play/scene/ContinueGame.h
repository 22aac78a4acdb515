#pragma once

#include <array>
#include <functional>
#include <memory>

#include "engine/Ref.h"

namespace animation {
class VectorAnimation;
}
namespace engine {
class Widget;
}
class RGame;

/// The panel before a play and during its pauses: the chart's note speed and audio delay; start, restart and end.
class ContinueGame : public std::enable_shared_from_this<ContinueGame> {
public:
    /// Applies the chart's kept settings to the game's player.
    static std::shared_ptr<ContinueGame> create(RGame* game);
    explicit ContinueGame(RGame& game);

    /// For the scene to add.
    engine::Widget* node() const { return _panel.get(); }
    /// What the start button does, once its animation has played.
    void setCancelCallBack(std::function<void()> callback) { _cancelCallback = std::move(callback); }
    void show() const;

private:
    enum NOTICE_FLAG { FlowerSwitch, SoundSwitch };

    void init();
    void bindButtons();
    void addStartAnimations();
    void loadSettings();
    void saveSettings() const;
    void guideLayout() const;

    void changeSpeed(int step);
    void changeDelayTime(int stepMs);
    /// Flips a switch, which changes its pictures and nothing else.
    void changeNotice(NOTICE_FLAG which);
    void hideWindow() const;
    void enterGame(int frame) const;
    void restart() const;

    RGame& _game;
    engine::Ref<engine::Widget> _panel;
    engine::Ref<animation::VectorAnimation> _startAnimation;
    std::function<void()> _cancelCallback;
    int _speedLevel = 1;
    int _delayMs = 0;
    /// By NOTICE_FLAG.
    std::array<bool, 2> _switches{true, false};
};
