#pragma once

#include <memory>
#include <vector>

#include "play/rules/RecordGameData.h"
#include "play/rules/Score.h"

enum EGameMode : int {
    EGameMode_None = 0,
    EGameMode_Story = 1,
    EGameMode_Free = 2,
    EGameMode_Challenge = 3,
    EGameMode_Activity = 4,
};

/// The state of the current play. The mode scenes fill it, the play adds its score and the score scene reads it.
class GameManager {
public:
    static std::shared_ptr<GameManager> create();

    /// Makes ready for a new play. Only `storyGate` keeps its value.
    bool clearGameManager();
    /// Forgets the score and the continue record, and keeps the choice of what is played.
    void clearRecordGameData();

    /// The chapter id and the gate number of a challenge play.
    std::vector<int> challengeGate;
    int activityId = 0;
    /// The chart to play; within a run, the one being played now.
    int schemeId = 0;
    /// An EGameMode.
    int gameMode = EGameMode_None;
    int storyGate = 0;
    bool isTeaching = false;
    Score score;
    /// Ids of the props chosen for the play.
    std::vector<int> props;
    RecordGameData recordGameData;
};
