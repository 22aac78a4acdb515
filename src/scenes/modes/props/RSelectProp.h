#pragma once

#include <map>
#include <string>
#include <vector>

#include "scenes/helpers/LayoutPanel.h"
#include "scenes/modes/props/PropItem.h"

namespace animation {
class VectorAnimation;
}
class RGame;

/// The window in which the player buys and chooses props, and starts the play. A mode scene adds it, hidden, above its
/// user bar, and fills the play state before each `show`. Its lists and the choice stay while it lives.
class RSelectProp : public LayoutPanel {
public:
    using EPropType = ::EPropType;

    static engine::Ref<RSelectProp> create();
    /// For a scene's `addSpriteFrameCache`.
    static void addSpriteFrames();
    bool init();

    void show();

private:
    void addStartFlashes();
    void fillLists();

    void selectProp(int propId, EPropType kind);
    void delSelectProp(EPropType kind);
    void showChoice();
    void showChoiceGuide(EPropType kind) const;

    void buyProp(int goodsId);
    void refreshUserPropCount();
    void refreshRandomSpecial(int propId);

    /// Plays the start animation, whose end runs `enterGame`.
    void turnToScene();
    void enterGame();
    void setStarting(bool starting);
    void closeWindow();

    RGame* _game = nullptr;
    animation::VectorAnimation* _startFlash = nullptr;
    /// By a prop's `attribute`. Only kept: an item shows the description of its own record.
    std::map<int, std::string> _descriptions;
    std::vector<PropItem> _items;
    PropChoice _choice;
    bool _listed = false;
};
