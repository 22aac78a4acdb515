#pragma once

#include <memory>
#include <vector>

#include "model/RecordsFwd.h"
#include "play/modifiers/GameFactor.h"

class GameCache;

/// Sums of the play modifiers that a user's belongings bring. Each result is a new object.
class GameHelper {
public:
    /// Every owned head image at the base quality, and the worn one again at its own quality when that is higher.
    static std::shared_ptr<GameFactor> getUserHeadImagesGameFactor(const model::User* user,
                                                                   const GameCache& cache = gameStores());
    /// The head images and the worn equipment: what a profile shows.
    static std::shared_ptr<GameFactor> getUserHeadsAndEquipsGameFactor(const model::User* user,
                                                                       const GameCache& cache = gameStores());
    /// The chosen props as well: what a play runs with.
    static std::shared_ptr<GameFactor> getPlayGameFactor(const model::User* user, const std::vector<int>& propIds,
                                                         const GameCache& cache = gameStores());

private:
    static const GameCache& gameStores();
};
