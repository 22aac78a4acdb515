#pragma once

#include <string>
#include <vector>

#include "model/RecordsFwd.h"

namespace engine {
class LoadingBar;
class Node;
class Widget;
}  // namespace engine
class RGame;
struct Score;

/// The widgets of the score scene. It shows what it is told, and decides nothing.
class ScoreBoard {
public:
    enum class Outcome { ChartCleared, ChartFailed, RunPassed, RunFailed };

    /// Keeps the layout's panel for a run of songs, or that for one song, and removes the other.
    ScoreBoard(RGame& game, engine::Widget* content, bool isRun);

    void initMusicPanel(int schemeId) const;
    void initMusicPanel(const std::string& runName, const std::vector<int>& schemeIds) const;
    void initDetailInfo(const Score& score) const;
    void initExpBar() const;
    /// The honour and the evaluation are those that the server has confirmed.
    void initScorePanel(const Score& score, int honour, int evaluation) const;

    void showOutcome(Outcome outcome) const;
    void showAward(const model::Award& award, const model::Award& addition) const;
    /// Both run the bar to the user's present experience.
    void showExperience() const;
    void showLevelUp(engine::Node* scene) const;

private:
    float experiencePercent() const;
    void showLevel() const;

    RGame& _game;
    engine::Widget* _content;
    engine::Widget* _songPanel;
    engine::Widget* _awardPanel;
    engine::LoadingBar* _experienceBar;
};
