#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "model/MailRecords.h"
#include "model/ModeRecords.h"
#include "model/UserRecords.h"

namespace server {

/// A player's record as the client gets it, and what only the server knows about him. Days count from 1970, in UTC.
struct Player {
    model::User user;

    std::int64_t staminaDueMs = 0;
    std::int64_t freeDrawDueMs = 0;
    std::int64_t lastLoginDay = 0;
    /// Day 1 of the running sign-in month.
    std::int64_t signInStartDay = 0;

    std::vector<model::Email> mails;
    std::vector<int> finishedActivities;
    /// The cleared gates of the running story chapter.
    std::vector<model::UserStory> storyScores;
    /// Records of the charts offered on trial since the login, which keep them open until the trial ends; then they are
    /// locked and hold nothing, since the chart still counts as a trial chart. They stay out of the user's records,
    /// where they would mean that he owns the chart; a chart given during its trial gets a record there too, which
    /// takes over the results.
    std::vector<model::SchemeScore> trialScores;

    /// Names the play that was begun and has no result yet; empty when there is none.
    std::string openPlay;
    /// The props that were paid for that play.
    std::vector<int> playProps;
    /// The random prop that waits for a play, or 0.
    std::int64_t drawnProp = 0;
};

}  // namespace server
