#pragma once

#include <memory>
#include <vector>

#include "play/rules/GamePlayerProperty.h"
#include "play/rules/Judgement.h"
#include "play/rules/RecordGameData.h"
#include "play/rules/Score.h"

struct GameBuff;
struct GameFactor;

/// Keeps the life, the combo and both scores of one song, under the modifiers and the buff in force.
class ScoreKeeper {
public:
    ScoreKeeper(const GamePlayerProperty& tuning, int noteCount);

    /// Also raises life and its maximum by the factor's bonus. The play uses up the factor's counters.
    void setGameFactor(std::shared_ptr<GameFactor> factor);
    const GameFactor& getGameFactor() const { return *_factor; }
    /// Shifts the judge windows and the life tables. At most once.
    void applyBuff(const GameBuff& buff);
    const JudgeWindows& judgeWindows() const { return _tuning.judge_time_diffference_ms; }

    /// Returns the result as the modifiers left it.
    EOperationResult book(const Judgement& judgement);
    void refillLife() { _score.hp = _maxHp; }

    float hp() const { return _score.hp; }
    float maxHp() const { return _maxHp; }
    bool isAlive() const { return _score.hp >= 0; }
    int combo() const { return _combo; }
    float multipleScore() const { return _score.multipleScore; }

    /// The result so far, for a play with these props. The chart and the evaluation are left to the caller.
    Score score(const std::vector<int>& props) const;

    void writeRecord(RecordGameData& record) const;
    void continueFrom(const RecordGameData& record);

private:
    EOperationResult calculateOperationResult(const Judgement& judgement);
    void changeLife(EOperationResult result, bool withFlower);
    void jumpOperationResultScore(EOperation operation, EOperationResult result, bool withFlower);
    float pointsFor(EOperation operation, EOperationResult result) const;

    /// A copy, because a buff changes it.
    GamePlayerProperty _tuning;
    std::shared_ptr<GameFactor> _factor;
    Score _score;
    float _maxHp = 100;
    int _combo = 0;
};

/// 1 for a failed play, 2 for one that a prop carried, 3 and 4 for a clear, and 5 to 8 for a full combo.
int calculateHonor(const Score& score);
