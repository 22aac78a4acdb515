#pragma once

#include <set>

#include "model/Enums.h"
#include "model/ModeRecords.h"
#include "net/stores/Store.h"

/// The timed events, and which of them the player has finished.
class ActivityCache : public Store<ActivityCache> {
public:
    void setActivities(const std::vector<model::NormalActivity>& activities);
    IdMap<model::NormalActivity>* getAllActivities() { return &_activities; }
    /// Null for an unknown id.
    model::NormalActivity* getActivityById(int id) { return store::find(_activities, id); }
    IdMap<model::NormalActivity> getActivitiesByType(ActivityType type) const;

    /// Replaces the list. For `isUserActivityFinished`, an event that was finished once stays finished.
    void setUserFinishedActivityIDs(std::vector<int> ids);
    void addUserFinishedID(int id);
    bool isUserActivityFinished(int id) const { return _everFinished.contains(id); }
    std::vector<int>* getUserFinishedActivityIDs() { return &_finishedIds; }
    bool isUserActivityInit() const { return _userActivityInit; }
    IdMap<model::NormalActivity> getActivitiesUserFinished() const;
    IdMap<model::NormalActivity> getActivitiesUserNotFinished() const;

    void clearPlayerData();

private:
    IdMap<model::NormalActivity> _activities;
    std::vector<int> _finishedIds;
    std::set<int> _everFinished;
    bool _userActivityInit = false;
};
