#pragma once

#include "play/rules/Judgement.h"

namespace engine {
class BitmapText;
class LoadingBar;
class Text;
}  // namespace engine
struct GameFactor;
struct PlayNodes;
class ScoreKeeper;

/// Shows how the play is going: results, combo, score, life and time.
class PlayHud {
public:
    PlayHud(const PlayNodes& nodes, const ScoreKeeper& scores);

    /// Follows a booking, which the modifiers turned into `result`.
    void showBooking(const Judgement& judgement, EOperationResult result, bool inFever);
    /// Moves the bar one step towards the life.
    void refreshHPLoadingBar();
    void showTime(float percent);
    /// Shows the gold and experience bonus for a moment. Works once.
    void showGoldExpBuff(const GameFactor& factor);

private:
    void jumpResult(const Judgement& judgement, EOperationResult result, bool inFever);
    void jumpCombo(int combo);

    const PlayNodes& _nodes;
    const ScoreKeeper& _scores;
    engine::LoadingBar* _lifeBar;
    engine::LoadingBar* _timeBar;
    engine::Text* _score;
    engine::BitmapText* _combo;
    engine::Vec2 _comboHome;
    /// For judgements that have no finger.
    PerSide<engine::Vec2> _resultPlaces;
    float shownLife = 0;
    bool _bonusShown = false;
};
