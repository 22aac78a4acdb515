#pragma once

#include <memory>

#include "engine/widgets/Widget.h"
#include "model/Enums.h"

class RGame;

/// The game's boards over the main hub. The hub keeps the window and adds its root to the screen.
class RankingWindow {
public:
    static std::shared_ptr<RankingWindow> create(RGame* game);

    engine::Widget* getRoot() const;
    void showRanking(RankingType type);
};
