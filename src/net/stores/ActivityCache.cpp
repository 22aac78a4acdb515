/*
 * Keeps the event catalogue and two views of what the player has finished. The list holds the
 * latest answer and decides the finished and unfinished copies, while the set gathers ids until
 * clearPlayerData and answers isUserActivityFinished.
 */
#include "net/stores/ActivityCache.h"

void ActivityCache::setActivities(const std::vector<model::NormalActivity>& activities) {
    store::mergeById(_activities, activities);
}

IdMap<model::NormalActivity> ActivityCache::getActivitiesByType(ActivityType type) const {
    return store::copyIf(_activities,
                         [&](const model::NormalActivity& activity) { return activity.getType() == type; });
}

void ActivityCache::setUserFinishedActivityIDs(std::vector<int> ids) {
    _finishedIds = std::move(ids);
    // After {1, 2} and then {2}, the list holds only 2 but the set still holds 1.
    _everFinished.insert(_finishedIds.begin(), _finishedIds.end());
    _userActivityInit = true;
}

void ActivityCache::addUserFinishedID(int id) {
    if (!isUserActivityFinished(id)) {
        _finishedIds.push_back(id);
        // The argument is a copy, so moving it back into the same member is well defined.
        setUserFinishedActivityIDs(_finishedIds);
    }
}

IdMap<model::NormalActivity> ActivityCache::getActivitiesUserFinished() const {
    return store::copyListed(_activities, _finishedIds);
}

IdMap<model::NormalActivity> ActivityCache::getActivitiesUserNotFinished() const {
    return store::copyUnlisted(_activities, _finishedIds);
}

void ActivityCache::clearPlayerData() {
    _finishedIds.clear();
    _everFinished.clear();
    _userActivityInit = false;
}
