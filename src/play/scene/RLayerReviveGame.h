#pragma once

#include <functional>

#include "engine/scene/Layer.h"

namespace engine {
class Widget;
}
class RGame;

/// The popup that offers to go on for `brokenChart` when life has run out.
class RLayerReviveGame : public engine::Layer {
public:
    static engine::Ref<RLayerReviveGame> create();
    bool init();

    /// Runs once the server has taken the price.
    void setReviveCallback(std::function<void()> callback) { _reviveCallback = std::move(callback); }
    void setGiveUpCallback(std::function<void()> callback) { _giveUpCallback = std::move(callback); }

    void setScoreCanpu(int score, int price);
    void open();
    /// A disabled popup takes no touches.
    void setLayoutEnabled(bool enabled);

private:
    void reborn();
    void giveup() const;

    RGame* _game = nullptr;
    engine::Widget* _panel = nullptr;
    std::function<void()> _reviveCallback;
    std::function<void()> _giveUpCallback;
    int _price = 0;
};
