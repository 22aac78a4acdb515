/*
 * Turns the facts of a result into hints of the novice guide, in two stages. `guidePosition` only
 * flags steps as due, by occasion, difficulty, gate progress and quality of play; the two show
 * methods later pick the first flagged step from a table ordered by urgency. The flags and the
 * counts of hints given live in the shared `RUIComGuide`, not here, so they outlast this object.
 */
#include "scenes/results/score/ResultGuide.h"

#include <algorithm>
#include <array>
#include <span>

#include "core/RGame.h"
#include "model/GateIndex.h"
#include "net/stores/GameCache.h"
#include "net/stores/MusicCache.h"
#include "scenes/helpers/Texts.h"
#include "ui/guide/RUIComGuide.h"

namespace {

// Positions under which the guide keeps its flags and counts; the tables below refer to them.
constexpr int kGuideFirstGate = 4;
constexpr int kGuideLessonsDone = 12;
constexpr int kGuideEasyCleared = 17;
constexpr int kGuideNormalCleared = 18;
constexpr int kGuideManyMisses = 26;
constexpr int kGuideNormalFailed = 27;
constexpr int kGuideFailed = 29;
constexpr int kGuideLifeProps = 33;
constexpr int kGuideTiming = 34;
constexpr int kGuideGear = 37;

constexpr double kSloppyGreatShare = 0.2;
constexpr float kSloppyAccuracy = 70;
constexpr int kManyMisses = 10;

/// Steps that give way to a more urgent one, so that a result is not followed by a lecture.
constexpr std::array kMinorSteps = {kGuideNormalFailed, kGuideFirstGate, kGuideTiming};

struct Step {
    int pos;
    RUIComGuide::Text text;
    /// How many of the minor steps, counted from the last, it drops.
    std::size_t droppedSteps;
};

// Both entries drop all three minor steps, so none of those follows the hint about the next chart.
constexpr std::array<Step, 2> kNextChartSteps = {{
    {kGuideEasyCleared, MultiLanguage::EDescriptionType_GuideHint_15, 3},
    {kGuideNormalCleared, MultiLanguage::EDescriptionType_GuideHint_16, 3},
}};

// The order is the priority, as the first step met wins. The last number cuts from the end of
// `kMinorSteps`: 1 drops the timing step, 2 also the first gate, 3 all of them. It must not exceed
// the size of that array.
constexpr std::array<Step, 8> kClosingSteps = {{
    {kGuideLessonsDone, MultiLanguage::EDescriptionType_GuideHint_12, 3},
    {kGuideFailed, MultiLanguage::EDescriptionType_GuideHint_32, 3},
    {kGuideLifeProps, MultiLanguage::EDescriptionType_GuideHint_31, 3},
    {kGuideManyMisses, MultiLanguage::EDescriptionType_GuideHint_32, 3},
    {kGuideNormalFailed, MultiLanguage::EDescriptionType_GuideHint_32, 2},
    {kGuideFirstGate, MultiLanguage::EDescriptionType_GuideHint_4, 1},
    {kGuideTiming, MultiLanguage::EDescriptionType_GuideHint_34, 0},
    {kGuideGear, MultiLanguage::EDescriptionType_GuideHint_30, 0},
}};

const Step* firstMet(const RUIComGuide& guide, std::span<const Step> steps) {
    const auto met =
        std::ranges::find_if(steps, [&](const Step& step) { return guide.isMeetGuideRequirements(step.pos); });
    // Points into one of the constant tables, so the pointer stays valid; null when no step is
    // due.
    return met != steps.end() ? &*met : nullptr;
}

bool show(RUIComGuide& guide, const Step& step, const std::string& text, int speaker,
          const std::function<void()>& done) {
    // If the dialog is refused, nothing is marked or dropped, so the step stays due, and `done` is
    // left to the caller.
    if (!guide.showDialog(text, done, speaker)) {
        return false;
    }
    guide.setPosIsGuided(step.pos);
    for (const int pos : std::span(kMinorSteps).last(step.droppedSteps)) {
        guide.resetMeetGuideRequirements(pos);
    }
    return true;
}

}  // namespace

ResultGuide::ResultGuide(RGame& game, Score score)
    : _game(game), _guide(*game.getRUIComGuide()), _score(std::move(score)) {}

void ResultGuide::meet(int pos, bool applies, int times) const {
    // With `times` at 3, a step already given 0, 1 or 2 times is flagged again, and one given 3
    // times is not. A closed guide collects no flags.
    if (applies && _guide.isOpen() && _guide.getPosGuidedNum(pos) < times) {
        _guide.meetGuideRequirements(pos);
    }
}

void ResultGuide::guidePosition(Occasion occasion) const {
    const int difficulty = _game.getGameCache()->getMusicCache()->getSchemeBySchemeId(_score.schemeId).getDifficulty();
    const bool isEasy = difficulty == SchemeDifficulty_Easy;
    const bool isNormal = difficulty == SchemeDifficulty_Normal;
    const int lastPassedGate = _game.getUser().getCurrentChallengeGate();
    // Either sign is enough. With 200 notes, 41 Greats are sloppy and 40 are not, unless the
    // profession score is below 70.
    const bool wasSloppy = _score.resultCounts[EOperationResult_Great] > kSloppyGreatShare * _score.noteCount ||
                           _score.professionScore < kSloppyAccuracy;
    // Strictly more than the limit: 11 misses count as many, 10 do not.
    const bool missedMany = _score.resultCounts[EOperationResult_Miss] > kManyMisses;

    switch (occasion) {
        case Occasion::FirstGatePlayed:
            meet(kGuideFirstGate, true);
            break;
        case Occasion::LastLessonPlayed:
            meet(kGuideLessonsDone, true);
            break;
        case Occasion::ChartCleared:
            meet(kGuideTiming, isEasy && wasSloppy, 3);
            meet(kGuideEasyCleared, isEasy);
            meet(kGuideNormalCleared, isNormal);
            break;
        case Occasion::ResultShown:
            // Flagged only if this hint has been given exactly once before; a count of 0 or 2
            // leaves it alone.
            meet(kGuideLifeProps, _guide.getPosGuidedNum(kGuideLifeProps) == 1, 2);
            break;
        case Occasion::Failed:
            // Needs a gate beyond the last teaching one, whereas the hint about many misses needs
            // one before it. A player who stands exactly at that gate gets neither.
            meet(kGuideFailed, lastPassedGate > model::kLastTeachingGate, 4);
            break;
        case Occasion::ChartPlayed:
            meet(kGuideManyMisses, lastPassedGate < model::kLastTeachingGate && isEasy && missedMany, 3);
            break;
        case Occasion::ChartFailed:
            meet(kGuideNormalFailed, isNormal, 3);
            break;
    }
}

bool ResultGuide::showNextChartStep(const std::function<void()>& done) const {
    const Step* step = firstMet(_guide, kNextChartSteps);
    const std::string& song = _game.getGameCache()->getMusicCache()->getMusicBySchemeId(_score.schemeId)->getName();
    // On false, `done` has not been taken over, so the caller must carry on by itself.
    return step != nullptr &&
           show(_guide, *step, describe(step->text, {{"$MUSIC_NAME", song}}), RUIComGuide::kWornHeadImage, done);
}

void ResultGuide::showNextStep(const std::function<void()>& done) const {
    // Returns without calling `done`, which ends the caller's loop of hints.
    if (!_guide.isOpen()) {
        return;
    }
    if (const Step* step = firstMet(_guide, kClosingSteps)) {
        show(_guide, *step, describe(step->text), RUIComGuide::kDefaultGuider, done);
    } else {
        // With no hint left to give, the remaining flags are cleared, so that they do not carry
        // over to the next result.
        _guide.resetAllPosMeetGuideRequirements();
    }
}
