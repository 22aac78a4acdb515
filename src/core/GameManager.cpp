/*
 * Resets the state of a play by assigning fresh values, so clearGameManager also covers fields
 * added later.
 */
#include "core/GameManager.h"

std::shared_ptr<GameManager> GameManager::create() {
    return std::make_shared<GameManager>();
}

bool GameManager::clearGameManager() {
    const int keptStoryGate = storyGate;
    *this = {};
    storyGate = keptStoryGate;
    return true;
}

void GameManager::clearRecordGameData() {
    score = {};
    recordGameData = {};
}
