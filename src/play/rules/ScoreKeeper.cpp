/*
 * Books judgements into the life, combo and scores of one song. book() first lets the modifiers
 * raise the result, then updates the combo, and for a final judgement also the counts, life and
 * points. The GameFactor is shared and its counters go down as they are used, while the tuning is
 * a private copy that a buff may change. Modifiers and a continue record are applied before the
 * first judgement, and continueFrom comes after setGameFactor, which would otherwise replace the
 * restored counters and add its life bonus to the restored life.
 */
#include "play/rules/ScoreKeeper.h"

#include <algorithm>

#include "play/modifiers/GameFactor.h"
#include "play/rules/GameBuff.h"

namespace {

constexpr float kFullAccuracy = 100;
/// Added for each note, so that rounding cannot keep a flawless play below 100.
constexpr float kAccuracySlack = 0.0001f;
constexpr float kPointsWithoutFlower = 0.5f;
/// Keeps a buff's widened window inside an int.
constexpr float kWidestWindowMs = 1e6f;

constexpr int kPropThatFails = 19;
constexpr int kPropThatCarries = 20;

// The gaps after FullCombo and AllPerfect are needed: calculateHonor adds 1 to either when every
// flower was hit, which gives 6 and 8.
enum Honour {
    Failed = 1,
    Carried = 2,
    Cleared = 3,
    OneSlip = 4,
    FullCombo = 5,
    AllPerfect = 7,
};

/// Whether the counter grants an upgrade. Only a final judgement uses one up.
bool useUpgrade(int& counter, bool isFinal) {
    // A judgement that is not final is raised for free, but only while the counter is above 0.
    if (counter <= 0) {
        return false;
    }
    counter -= isFinal ? 1 : 0;
    return true;
}

}  // namespace

ScoreKeeper::ScoreKeeper(const GamePlayerProperty& tuning, int noteCount)
    : _tuning(tuning), _factor(std::make_shared<GameFactor>()) {
    _score.noteCount = noteCount;
}

void ScoreKeeper::setGameFactor(std::shared_ptr<GameFactor> factor) {
    // _factor is never null, so the other methods use it without a check. Null becomes a neutral
    // factor.
    _factor = factor ? std::move(factor) : std::make_shared<GameFactor>();
    // The bonus is added to the current values, so a second call would raise them again. With a
    // bonus of 20, both go from 100 to 120.
    _maxHp += static_cast<float>(_factor->life_limit_up);
    _score.hp += static_cast<float>(_factor->life_limit_up);
}

void ScoreKeeper::applyBuff(const GameBuff& buff) {
    JudgeWindows& windows = _tuning.judge_time_diffference_ms;
    for (std::size_t result = 0; result < kOperationResultCount; ++result) {
        const GameBuff::Entry& entry = buff.entries[result];
        // There is one window fewer than there are results, because a miss has none.
        if (result < windows.size()) {
            const float widenedMs = static_cast<float>(windows[result]) + entry.windowWideningMs;
            // Clamped while still a float, since converting a value outside the range of int is
            // undefined. The fraction is cut off: 40 widened by 2.5 gives 42.
            windows[result] = static_cast<int>(std::clamp(widenedMs, -kWidestWindowMs, kWidestWindowMs));
        }
        _tuning.hp_recover_with_flower[result] += entry.lifeWithFlower;
        _tuning.hp_recover_without_flower[result] += entry.lifeWithoutFlower;
    }
}

EOperationResult ScoreKeeper::book(const Judgement& judgement) {
    const EOperationResult result = calculateOperationResult(judgement);
    // The combo follows the raised result, so a Bad that became a Great keeps it going. Judgements
    // that are not final count here too.
    _combo = result >= EOperationResult_Bad ? 0 : _combo + 1;
    _score.maxCombo = std::max(_score.maxCombo, _combo);
    if (judgement.isFinal) {
        ++_score.resultCounts[result];
        // Looks at the result before the upgrade: a miss that was raised to a Great still earns no
        // flower.
        if (judgement.withFlower && judgement.result != EOperationResult_Miss) {
            ++_score.flowerNoteCount;
        }
        changeLife(result, judgement.withFlower);
        jumpOperationResultScore(judgement.operation, result, judgement.withFlower);
    }
    return result;
}

EOperationResult ScoreKeeper::calculateOperationResult(const Judgement& judgement) {
    // Comes first, so that auto play leaves the upgrade counters untouched.
    if (_factor->auto_play) {
        return EOperationResult_Perfect1;
    }
    // At most one step is granted per judgement: a Bad raised to a Great below does not come back
    // here to become a Perfect.
    if (judgement.result == EOperationResult_Great && useUpgrade(_factor->great_to_pefect80, judgement.isFinal)) {
        return EOperationResult_Perfect3;
    }
    if (judgement.result >= EOperationResult_Bad && useUpgrade(_factor->miss_bad_to_greate, judgement.isFinal)) {
        return EOperationResult_Great;
    }
    return judgement.result;
}

void ScoreKeeper::changeLife(EOperationResult result, bool withFlower) {
    float& hp = _score.hp;
    const float change = (withFlower ? _tuning.hp_recover_with_flower : _tuning.hp_recover_without_flower)[result];
    // A loss of 4 with a loss factor of 0.5 takes 6. Gains apply only while life is above 0, so a
    // note cannot bring back a life that has run out.
    if (change < 0) {
        hp += change * (1 + _factor->life_loss_factor);
    } else if (hp > 0) {
        hp += change * (1 + _factor->life_recover_factor);
    }
    // Runs before the never_die check, so a revive is spent even when that flag would hold life at
    // 0.
    if (hp <= 0 && _factor->revive_times > 0) {
        --_factor->revive_times;
        refillLife();
    }
    // isAlive() still accepts 0, so lifting a negative life to 0 keeps the play going.
    if (hp < 0 && _factor->never_die) {
        hp = 0;
    }
    hp = std::min(hp, _maxHp);
}

void ScoreKeeper::jumpOperationResultScore(EOperation operation, EOperationResult result, bool withFlower) {
    // With 400 notes each is worth 0.2501, so 400 times a factor of 1 slightly exceeds 100 and is
    // capped below. The max() avoids a division by zero for a song without notes.
    const float accuracyPerNote = kFullAccuracy / static_cast<float>(std::max(_score.noteCount, 1)) + kAccuracySlack;
    const float accuracy =
        _tuning.proscore_factor[result] * accuracyPerNote * (withFlower ? 1 : _tuning.no_flower_factor);
    _score.professionScore = std::min(_score.professionScore + accuracy, kFullAccuracy);
    // Without the flower and with a score ratio of 0.2, a note brings 0.5 * 1.2 = 0.6 of its
    // points.
    _score.multipleScore +=
        (withFlower ? 1 : kPointsWithoutFlower) * (1 + _factor->score_ratio) * pointsFor(operation, result);
}

float ScoreKeeper::pointsFor(EOperation operation, EOperationResult result) const {
    switch (operation) {
        case EOperation_Click:
            return _tuning.score_factor_click[result];
        case EOperation_FastSlide:
            return _tuning.score_factor_slide[result];
        case EOperation_TouchDown:
            return _tuning.score_factor_long[result];
        case EOperation_TurnStart:
        case EOperation_TurnNode:
        case EOperation_TurnEnd:
            return _tuning.score_factor_turn[result];
        // Other operations bring no points, though their final judgements still change life and
        // accuracy.
        default:
            return 0;
    }
}

Score ScoreKeeper::score(const std::vector<int>& props) const {
    Score score = _score;
    score.bHaveLife = score.hp > 0;
    score.props = props;
    if (score.noteCount > 0) {
        score.flowerRate = static_cast<float>(score.flowerNoteCount) / static_cast<float>(score.noteCount) * 100;
    }
    // Must come last, because the honour is derived from the life flag, props and flower rate set
    // above.
    score.honour = calculateHonor(score);
    return score;
}

void ScoreKeeper::writeRecord(RecordGameData& record) const {
    record.isRecorded = true;
    record.hp = _score.hp;
    record.combo = _combo;
    record.noteCount = _score.noteCount;
    // The pointer is shared, not copied, so the next song goes on with the upgrades and revives
    // that are left.
    record.gameFactor = _factor;
}

// _maxHp is not part of the record; it keeps the value that setGameFactor gave it.
void ScoreKeeper::continueFrom(const RecordGameData& record) {
    _score.hp = record.hp;
    _combo = record.combo;
    if (record.gameFactor) {
        _factor = record.gameFactor;
    }
}

int calculateHonor(const Score& score) {
    if (!score.bHaveLife || score.noteCount == 0) {
        return Failed;
    }
    // Either prop overrides how well the notes were played. If both are in the list, the first one
    // decides.
    for (const int prop : score.props) {
        if (prop == kPropThatFails || prop == kPropThatCarries) {
            return prop == kPropThatFails ? Failed : Carried;
        }
    }
    if (const int slips = score.badAndMissCount(); slips > 0) {
        return slips == 1 ? OneSlip : Cleared;
    }
    const int everyFlower = score.flowerRate >= 100 ? 1 : 0;
    // No Great and every flower gives 7 + 1 = 8; a single Great with a flower missed gives 5.
    return (score.resultCounts[EOperationResult_Great] > 0 ? FullCombo : AllPerfect) + everyFlower;
}
