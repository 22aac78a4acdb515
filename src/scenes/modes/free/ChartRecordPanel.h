#pragma once

#include "model/RecordsFwd.h"

namespace engine {
class Widget;
}
class MusicCache;
class UserCache;

/// The strip under the shelf, with a tab for the player's best on a chart and one for the world's best three. It
/// borrows its widget.
class ChartRecordPanel {
public:
    enum class Tab { Score, Ranking };

    explicit ChartRecordPanel(engine::Widget* root = nullptr) : _root(root) {}

    /// Fills the score tab, and opens it.
    void showScore(const model::SchemeScore& score, MusicCache& songs);
    /// The same for the mystery page.
    void showNoScore();

    /// Marks the tab's button, and leaves what is shown.
    void highlightTab(Tab tab) const;
    void openScoreTab() const;
    /// Fills the ranking tab, and opens it.
    void showTop3Ranking(const model::RankingA& board, const UserCache& users) const;

private:
    void showScoreOrRank(Tab tab) const;

    engine::Widget* _root;
    bool _hasScore = false;
};
