/*
 * Keeps gates by their own id and results by chart id, both merged from lists. The current gate is
 * held apart from the catalogue, so a later `setStoryGates` does not replace it.
 */
#pragma once

#include "model/ModeRecords.h"
#include "net/stores/Store.h"

/// The gates of the story mode, and the player's results in it by chart id.
class StoryCache : public Store<StoryCache> {
public:
    void setStoryGates(const std::vector<model::StoryGate>& gates) { store::mergeById(_gates, gates); }
    IdMap<model::StoryGate>* getStoryGates() { return &_gates; }
    /// Index lookup.
    model::StoryGate* getStoryGateById(int id) { return &_gates[id]; }

    // `mergeById` does not fit here, as it would take `getId` for the key.
    void setUserStroy(const std::vector<model::UserStory>& results) {
        for (const model::UserStory& result : results) {
            _results[result.getSchemeId()] = result;
        }
    }
    IdMap<model::UserStory>* getUserStory() { return &_results; }
    /// Index lookup.
    model::UserStory getUserStoryByID(int schemeId) { return _results[schemeId]; }

    void setCurrentStoryGate(const model::StoryGate& gate) {
        _currentGate = gate;
        _haveInit = true;
    }
    // Not null even before a gate was set; `getHaveInit` tells the two cases apart.
    model::StoryGate* getCurrentStroyGate() { return &_currentGate; }
    bool getHaveInit() const { return _haveInit; }

private:
    IdMap<model::StoryGate> _gates;
    IdMap<model::UserStory> _results;
    model::StoryGate _currentGate;
    bool _haveInit = false;
};
