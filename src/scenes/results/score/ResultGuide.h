#pragma once

#include <functional>

#include "play/rules/Score.h"

class RGame;
class RUIComGuide;

/// The novice guide's part in the score scene: notes what a result gives reason to say, and says it.
class ResultGuide {
public:
    enum class Occasion {
        FirstGatePlayed = 1,
        LastLessonPlayed = 2,
        ChartCleared = 3,
        ResultShown = 5,
        Failed = 6,
        ChartPlayed = 7,
        ChartFailed = 8,
    };

    ResultGuide(RGame& game, Score score);

    /// Marks the requirements of the steps that the occasion calls for as met.
    void guidePosition(Occasion occasion) const;

    /// Points a player who has cleared his first Easy or Normal chart to the next. False when that is not due.
    bool showNextChartStep(const std::function<void()>& done) const;
    /// Shows the most urgent step whose requirements are met. When there is none, it forgets all requirements.
    void showNextStep(const std::function<void()>& done) const;

private:
    /// A step is given at most `times` times.
    void meet(int pos, bool applies, int times = 1) const;

    RGame& _game;
    RUIComGuide& _guide;
    Score _score;
};
