#pragma once

#include "model/RewardRecords.h"
#include "net/stores/Store.h"

/// The awards of the daily sign-in ("normal") and of the first week, by day.
class LoginAwardCache : public Store<LoginAwardCache> {
public:
    /// A day that is stored already keeps its award.
    void setNormalLoginAwardCache(const std::vector<model::LoginAward>& awards) { addNewDays(_daily, awards); }
    void setFirstLoginAwardCache(const std::vector<model::LoginAward>& awards) { addNewDays(_firstWeek, awards); }
    /// Null for a day without an award.
    model::LoginAward* getNormalLoginAward(int day) { return store::find(_daily, day); }
    model::LoginAward* getFirstWeekLoginAward(int day) { return store::find(_firstWeek, day); }

    /// The number of daily awards.
    int size() const { return static_cast<int>(_daily.size()); }
    void clear() {
        _daily.clear();
        _firstWeek.clear();
    }

private:
    static void addNewDays(IdMap<model::LoginAward>& days, const std::vector<model::LoginAward>& awards) {
        for (const model::LoginAward& award : awards) {
            days.try_emplace(award.getDay(), award);
        }
    }

    IdMap<model::LoginAward> _daily;
    IdMap<model::LoginAward> _firstWeek;
};
