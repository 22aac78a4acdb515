#pragma once

#include "engine/widgets/ImageView.h"

class RGame;

namespace engine {
class Label;
}

/// The figure of the player's head image beside the hub's carousel, which says its three lines in turn.
class GuideCharacter {
public:
    /// Takes over the layout's figure, which must outlive this, and hides it.
    GuideCharacter(RGame& game, engine::ImageView& figure);

    void appear();
    void fadeOut();
    void changeXianLingWords();

private:
    void addLabel();

    RGame& _game;
    engine::ImageView& _figure;
    engine::Label* _label = nullptr;
    /// The key of the line shown last.
    int _wordsIndex;
};
