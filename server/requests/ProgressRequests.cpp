/*
 * Answers what the client asks about a player's progress and lets him claim what is waiting for
 * him. Most handlers read a part of call.player and send it back as JSON; the claims first check a
 * flag, then set it and hand out the reward. Two of the GET requests also change the player:
 * trialCharts starts trials, and chartRecords ends them.
 */
#include "base/Json.h"
#include "core/util/codec/Hash.h"
#include "model/Enums.h"
#include "model/Pricing.h"
#include "server/Lists.h"
#include "server/requests/Routes.h"
#include "server/rules/Belongings.h"
#include "server/rules/Calendar.h"
#include "server/rules/ChartRecords.h"

namespace server {
namespace {

constexpr int kTrialDays = 7;

// Lists each published catalogue with the MD5 sum of its text. The JSON is put together by hand,
// with a comma before each entry but the first; no catalogues give "[]".
Reply catalogueSums(Call& call) {
    std::string list;
    for (const PublishedCatalogue& catalogue : call.catalogues.published) {
        list += list.empty() ? "" : ",";
        list += R"({"type":")" + catalogue.type + R"(","md5":")" +
                MD5(catalogue.text.data(), catalogue.text.size()).hex() + R"("})";
    }
    return {"[" + list + "]"};
}

Reply levelTable(Call& call) {
    return replyWith(call.catalogues.levels);
}

Reply stamina(Call& call) {
    return replyWith(model::RecoveryMuscleData(call.player.user.getRecoveryTime(), call.player.user.getMuscle()));
}

/// The client replaces all its chart records with this list, and so ends its trials; the story mode asks for it when it
/// opens, as it ends them there too.
Reply chartRecords(Call& call) {
    endTrials(call.player);
    return replyWith(call.player.user.getUserSchemeRelations());
}

/// A holder of the month card may try the Easy and Normal charts of the albums.
Reply trialCharts(Call& call) {
    Player& player = call.player;
    std::vector<model::StudySchemes> trials;
    // Trials end together in blocks of seven days, not seven days after each start. If dayOf gives
    // 10, 10 % 7 is 3 and 6 - 3 leaves "3"; on day 13 it is "0", the last day.
    const std::string wholeDaysLeft = std::to_string(kTrialDays - 1 - dayOf(call.nowMs) % kTrialDays);
    for (const auto& [albumId, album] : call.catalogues.albums) {
        for (const auto& [chartId, chart] : call.catalogues.charts) {
            // Without the month card each chart is skipped, so the reply is an empty list and not
            // an error. Charts the player owns are left out, as they need no trial.
            if (!player.user.getIsSuper() || !contains(album.getMusics(), chart.getMusicId()) ||
                chart.getDifficulty() > SchemeDifficulty_Normal || ownsChart(player.user, chartId)) {
                continue;
            }
            trials.emplace_back().setResourceId(chartId).setEndTime(wholeDaysLeft);
            startTrial(player, chartId);
        }
    }
    return replyWith(trials);
}

Reply storyScores(Call& call) {
    return replyWith(call.player.storyScores);
}

Reply finishedActivities(Call& call) {
    return replyWith(call.player.finishedActivities);
}

// Replaces the whole guide record. The positions are gathered first, so a count that is not an
// integer refuses the request before the old record is touched.
Reply saveGuide(Call& call) {
    const base::JsonDocument body(call.body);
    std::vector<model::GuidePos> positions;
    for (const auto& [name, count] : body.root().requireObject("GuidedPos").members()) {
        require(count.isInt(), Status::UnreadableRequest);
        positions.emplace_back(std::string(name), count.asInt());
    }
    call.player.user.setNoviceGuideRecord(std::move(positions));
    return {};
}

Reply claimMissedDay(Call& call) {
    signMissedDay(call.player, call.numbers[0], call.catalogues);
    return {};
}

Reply claimMonthCardAward(Call& call) {
    model::User& user = call.player.user;
    require(user.getIsSuper(), Status::NoMonthCard);
    // This flag is what stops a second claim: it is set together with the payment below, and a
    // repeated request gets AlreadyClaimed.
    require(!user.getIsReceiveSuperAward(), Status::AlreadyClaimed);
    user.setIsReceiveSuperAward(true).getGoldMutable() += model::kMonthCardDailyGold;
    return {};
}

Reply mails(Call& call) {
    return replyWith(call.player.mails);
}

Reply claimMail(Call& call) {
    // Points into the player's own list, so marking the mail read below changes the stored mail
    // and not a copy.
    model::Email* mail = findBy(call.player.mails, &model::Email::getId, call.numbers[0]);
    require(mail != nullptr, Status::UnknownId);
    require(!mail->getRead(), Status::AlreadyClaimed);
    // Read and claimed are the same state here: the mail is marked as its attachment is handed
    // out, and a read mail gives nothing more.
    grant(call.player, mail->setRead(true).getAttachment(), call.catalogues);
    return {};
}

}  // namespace

// The two routes marked false need no token, so their handlers must not rely on call.player; they
// read the catalogues only.
std::vector<Route> progressRoutes() {
    return {
        {"GET", "/resources/md5", catalogueSums, false},
        {"GET", "/user/level/experience", levelTable, false},
        {"GET", "/user/muscle/recoveryTime", stamina},
        {"GET", "/user/schemes", chartRecords},
        {"GET", "/user/free/experience/query", trialCharts},
        {"GET", "/user/story", storyScores},
        {"GET", "/user/activities/normal/passed", finishedActivities},
        {"POST", "/user/noviceGuide/record", saveGuide},
        {"POST", "/user/login/award/day/#", claimMissedDay},
        {"POST", "/user/super/award", claimMonthCardAward},
        {"GET", "/user/emails", mails},
        {"POST", "/user/email/#", claimMail},
    };
}

}  // namespace server
