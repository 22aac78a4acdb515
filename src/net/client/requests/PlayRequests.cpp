/*
 * Starts runs in the four game modes, submits their results and keeps the local user data in step
 * with the server. Costs, awards and progress are booked in the reply handlers, so a refused
 * request takes and grants nothing and needs no undoing. A begin method and its submit method
 * build the mission name with the same helper, so analytics sees one name at both ends of a run.
 * The remaining methods pay for revives and unlocks, or load scores, finished events and trial
 * charts into the stores.
 */
#include "core/GameManager.h"
#include "core/util/StrTool.h"
#include "model/Balances.h"
#include "model/GateIndex.h"
#include "model/Honour.h"
#include "model/Records.h"
#include "net/client/GameServerUrl.h"
#include "net/client/RemoterServers.h"
#include "net/client/ServerTransport.h"
#include "net/client/requests/Booking.h"
#include "net/stores/ActivityCache.h"
#include "net/stores/ChallengeCache.h"
#include "net/stores/GameCache.h"
#include "net/stores/MusicCache.h"
#include "net/stores/PropCache.h"
#include "net/stores/RankingsCache.h"
#include "net/stores/UserCache.h"
#include "ui/rules/CommonHelper.h"
#include "ui/rules/RankingUtils.h"

using namespace GameServerUrl;

namespace {

// The begin and the end of a run must be reported under the same text, so both sides call this
// helper instead of writing the text themselves.
std::string freeMission(int schemeId) {
    return "free mode with scheme: " + std::to_string(schemeId);
}

std::string storyMission(int schemeId) {
    return "story mode with scheme: " + std::to_string(schemeId);
}

/// Challenge gates and events share one name.
std::string runMission(int id) {
    // Gate 5 and event 5 both give "challenge mode with scheme: 5", so analytics cannot tell them
    // apart by this name.
    return "challenge mode with scheme: " + std::to_string(id);
}

void reportEnd(RGame& game, const std::string& mission, bool completed) {
    if (completed) {
        report(game, &IAccountStatistics::onCompleted, mission);
    } else {
        report(game, &IAccountStatistics::onFailed, mission, "fail");
    }
}

// What the start of a run changes locally. Each entry of propIds takes one prop, so {3, 3} takes
// two of prop 3. The stamina cost is 1 unless the caller sets another.
struct Play {
    EGameMode mode;
    std::string mission;
    std::vector<int> propIds;
    int staminaCost = 1;
};

// Shared by the four begin methods. The prop ids go to the server as the body, and the same list
// is deducted once the server accepts.
void beginGame(RGame& game, ServerTransport& transport, ServerRequest request, const Play& play, StatusCallback done) {
    // The play is copied, because the caller's temporary is gone by the time the reply arrives.
    // This handler runs before `done`, so the game mode is already set when the caller opens the
    // game.
    const auto book = [&game, play](const ServerReply&) {
        report(game, &IAccountStatistics::onBegin, play.mission);
        game.getGameManager()->gameMode = play.mode;
        model::addMuscle(game.getUserMutable(), -play.staminaCost);
        for (const int propId : play.propIds) {
            game.getGameCache()->getPropCache()->addUserPropByID(propId, -1);
        }
    };
    transport.sendRequest(std::move(request).withBody(StrTool::toJsonString(play.propIds)), book, std::move(done));
}

// An empty body counts as an award with nothing in it, while a malformed one throws before the
// callers book anything.
model::RichAward readRichAward(const ServerReply& reply) {
    return reply.read<model::RichAward>().value_or(model::RichAward());
}

// Books a free or story run: whether the player still had life decides between completed and
// failed, and the score is handled even if nothing was awarded.
void bookChartResult(RGame& game, const std::string& mission, const model::GameResult& result,
                     const std::vector<model::Award>& awards) {
    reportEnd(game, mission, result.getBHaveLife());
    // Two awards are added up first, so that they are granted and reported as one. A list of any
    // other length grants nothing.
    if (awards.size() == 1 || awards.size() == 2) {
        grantReward(game, awards.size() == 1 ? awards[0] : CommonHelper::addAward(awards[0], awards[1]), "free drop");
    }
    CommonHelper::handleUserSchemeScore(result);
}

// Moves on by one gate at each call and does not check for repeats, so it must run just once for
// each accepted answer.
void advanceStory(model::User& user) {
    user.setCurrentStoryGate(model::clampedSum(user.getCurrentStoryGate(), 1));
}

/// An empty record when the catalogue lacks the gate, so that nothing is granted for it.
model::ChallengGate gateOf(RGame& game, int gateId) {
    // The store looks gates up by chapter and number, so the single id is split into these two
    // first.
    const model::ChallengGate* gate = game.getGameCache()->getChallengeCache()->getChallengeGate(
        model::chapterOfGate(gateId), model::gateNumberOfGate(gateId));
    return gate != nullptr ? *gate : model::ChallengGate();
}

// The previous gate is not read from the user but taken as gateId - 1, so this fits only when
// gateId directly follows the user's gate: for gate 8, the ranking is given the step from 7 to 8.
void advanceToGate(RGame& game, int gateId) {
    game.getUserMutable().setCurrentChallengeGate(gateId);
    GameCache& stores = *game.getGameCache();
    RankingUtils::updateMyRankingB(game.getUser().getId(), RankingType_Challenge,
                                   stores.getRankingsCache()->getRankingBCache(RankingType_Challenge), gateId - 1,
                                   gateId, stores.getUserCache());
}

void bookPassedGate(RGame& game, int gateId) {
    const model::ChallengGate gate = gateOf(game, gateId);
    // Has to be decided before advanceToGate changes the current gate. With the user at gate 7,
    // passing gate 8 is a first time and gives the massive award; passing gate 5, or gate 8 again
    // later, gives the normal one.
    const bool firstTime = game.getUser().getCurrentChallengeGate() == gateId - 1;
    if (firstTime) {
        advanceToGate(game, gateId);
    }
    game.getUserGameAward(firstTime ? gate.getMassiveAward() : gate.getNormalAward());
}

void bookFinishedEvent(RGame& game, int activityId) {
    ActivityCache& events = *game.getGameCache()->getActivityCache();
    const model::NormalActivity* event = events.getActivityById(activityId);
    // An event that is not in the store is neither rewarded nor marked as finished.
    if (event == nullptr) {
        return;
    }
    // Must be asked before the id is added below; afterwards the event would count as finished and
    // even the first run would get the least award.
    const bool firstTime = !events.isUserActivityFinished(activityId);
    grantReward(game, firstTime ? event->getMassiveAward() : event->getLeastAward(), "corss activity gate");
    events.addUserFinishedID(activityId);
}

/// A lost run is an answer like a won one; any other status is a refusal.
bool isRunAnswer(int status) {
    return status == kStatusOk || status == kStatusRunFailed;
}

}  // namespace

void RemoterServers::beginGame_FreeMode(int schemeId, const std::vector<int>& propIds, StatusCallback done) {
    beginGame(_game, *_transport, ServerRequest::post(URL_START_FREE, {{"$SchemeID", schemeId}}),
              {EGameMode_Free, freeMission(schemeId), propIds}, std::move(done));
}

void RemoterServers::beginGame_StoryMode(int storyGate, int schemeId, const std::vector<int>& propIds,
                                         StatusCallback done) {
    // The mission is named after the chart scheme, not the story gate. submitStoryResult takes the
    // scheme from the result, so the result must carry the same id as the one given here.
    beginGame(_game, *_transport,
              ServerRequest::post(URL_START_STORY_GATE, {{"$StoryGate", storyGate}, {"$SchemeID", schemeId}}),
              {EGameMode_Story, storyMission(schemeId), propIds}, std::move(done));
}

void RemoterServers::beginGame_ChallengeMode(int gateId, const std::vector<int>& propIds, StatusCallback done) {
    // Gates up to and including kLastTeachingGate cost no stamina; later ones cost 1.
    beginGame(_game, *_transport, ServerRequest::post(URL_CHALLENGE_GATE_START, {{"$GateID", gateId}}),
              {EGameMode_Challenge, runMission(gateId), propIds, gateId > model::kLastTeachingGate ? 1 : 0},
              std::move(done));
}

void RemoterServers::beginGame_ActivityMode(int activityId, const std::vector<int>& propIds, StatusCallback done) {
    beginGame(_game, *_transport, ServerRequest::post(URL_START_NORMAL_ACTIVITIE, {{"$ActivityID", activityId}}),
              {EGameMode_Activity, runMission(activityId), propIds}, std::move(done));
}

// The result is copied into the handler, which needs it after this call has returned. `done` comes
// last and gets the award when the user's data already includes it.
void RemoterServers::submitFreeResult(const model::GameResult& result, AwardCallback done) {
    const auto handle = [this, result, done = std::move(done)](const ServerReply& reply) {
        const model::RichAward answer = readRichAward(reply);
        bookChartResult(_game, freeMission(result.getSchemeId()), result, answer.getAwards());
        callIfSet(done, reply.status, answer);
    };
    _transport->sendRequest(ServerRequest::post(URL_FREE_SCORE).withBody(RecordUtil::toJSON(result)), handle);
}

void RemoterServers::submitStoryResult(int storyGate, const model::GameResult& result, AwardCallback done) {
    const auto handle = [this, result, done = std::move(done)](const ServerReply& reply) {
        const model::RichAward answer = readRichAward(reply);
        bookChartResult(_game, storyMission(result.getSchemeId()), result, answer.getAwards());
        // The honour, not the remaining life, decides the story's progress: a run that was
        // survived but not cleared is reported as completed and may bring awards, yet the story
        // gate stays.
        if (model::isCleared(result.getHonour())) {
            advanceStory(_game.getUserMutable());
        }
        callIfSet(done, reply.status, answer);
    };
    auto request = ServerRequest::post(URL_SUBMIT_STORY_GATE_SCORE,
                                       {{"$StoryGate", storyGate}, {"$SchemeID", result.getSchemeId()}});
    _transport->sendRequest(std::move(request).withBody(RecordUtil::toJSON(result)), handle);
}

// Every status is passed to the handler because a lost run comes as kStatusRunFailed, which is an
// answer to be handed to `done` and not an error to be shown.
void RemoterServers::sumbitChallengeScore(int gateId, const std::string& resultJson, AwardCallback done) {
    const auto handle = [this, gateId, done = std::move(done)](const ServerReply& reply) {
        // The gate list, which comes next, opens at this gate.
        GameManager& play = *_game.getGameManager();
        // The gate is saved across clearGameManager and put back. This happens before the status
        // is looked at, so the state of the run is cleared after a refusal too.
        std::vector<int> playedGate = play.challengeGate;
        play.clearGameManager();
        play.challengeGate = std::move(playedGate);

        // A refusal ends here: the error is shown, the run is reported as failed and `done` is not
        // called.
        if (!isRunAnswer(reply.status)) {
            showGameServerErrorCode(reply.status, {});
            reportEnd(_game, runMission(gateId), false);
            return;
        }
        // Reading comes before booking, so an unreadable answer throws while the user's gate and
        // awards are still unchanged.
        const model::RichAward answer = readRichAward(reply);
        if (reply.status == kStatusOk) {
            reportEnd(_game, runMission(gateId), true);
            bookPassedGate(_game, gateId);
        }
        callIfSet(done, reply.status, answer);
    };
    _transport->sendRequest(
        ServerRequest::post(URL_CHALLENGE_GATE_SCORE, {{"$GateID", gateId}}).withBody(resultJson).passingEveryStatus(),
        handle);
}

void RemoterServers::submitNormalActivityResult(int activityId, const std::string& resultJson, AwardCallback done) {
    const auto handle = [this, activityId, done = std::move(done)](const ServerReply& reply) {
        // The run is over whatever the server says, so its state is cleared before the status is
        // checked.
        _game.getGameManager()->clearGameManager();
        if (!isRunAnswer(reply.status)) {
            showGameServerErrorCode(reply.status, {});
            return;
        }
        const model::RichAward answer = readRichAward(reply);
        reportEnd(_game, runMission(activityId), reply.status == kStatusOk);
        // A lost run gives no award and leaves the event unfinished, but its answer still goes to
        // `done`.
        if (reply.status == kStatusOk) {
            bookFinishedEvent(_game, activityId);
        }
        callIfSet(done, reply.status, answer);
    };
    auto request = ServerRequest::post(URL_NORMAL_ACTIVITY_SCORE, {{"$ActivityID", activityId}});
    _transport->sendRequest(std::move(request).withBody(resultJson).passingEveryStatus(), handle);
}

// The cost is sent to the server and, once accepted, taken from the local balance, so both sides
// use the same figure.
void RemoterServers::gameReviveCostBrokenChart(int cost, StatusCallback done) {
    const auto book = [this, cost](const ServerReply&) { payBrokenChart(_game, cost, "revive life"); };
    _transport->sendRequest(ServerRequest::post(URL_GAME_REVIVE, {{"$brokenChartNum", cost}}), book, std::move(done));
}

// The request names just the gate; `cost` is the caller's figure and changes the local balance
// alone, so it must equal what the server takes. Gate, payment and award are booked together in
// one handler, and a refusal leaves all three alone.
void RemoterServers::unlockChallengeGate(int gateId, int cost, StatusCallback done) {
    const auto book = [this, gateId, cost](const ServerReply&) {
        advanceToGate(_game, gateId);
        payBrokenChart(_game, cost, "unlock challenge gate");
        grantReward(_game, gateOf(_game, gateId).getMassiveAward(), "cross challenge gate");
    };
    _transport->sendRequest(ServerRequest::post(URL_UNLOCK_CHALLENGE_GATE, {{"$GateID", gateId}}), book,
                            std::move(done));
}

// Despite its name this changes the user: each accepted request moves the story one gate on, and
// the reply's text is not used.
void RemoterServers::getDataBeforeStory(StatusCallback done) {
    const auto book = [this](const ServerReply&) { advanceStory(_game.getUserMutable()); };
    _transport->sendRequest(ServerRequest::post(URL_BEFORE_STORY), book, std::move(done));
}

void RemoterServers::getUserStoryScores(TextCallback done) {
    // The parsed list is thrown away: the call is there to throw on malformed text, so that `done`
    // is not handed a text it cannot read.
    const auto checkReadable = [](const ServerReply& reply) { reply.read<std::vector<model::UserStory>>(); };
    _transport->sendRequest(ServerRequest::get(URL_GET_STORY_GATE_SOCRE), checkReadable, std::move(done));
}

void RemoterServers::getNormalActivtiesPassed(StatusCallback done) {
    const auto book = [this](const ServerReply& reply) {
        // An empty body leaves the finished events as they were, while an empty list replaces them
        // with none.
        if (const auto ids = reply.read<std::vector<int>>()) {
            _game.getGameCache()->getActivityCache()->setUserFinishedActivityIDs(*ids);
        }
    };
    _transport->sendRequest(ServerRequest::get(URL_NORMAL_ACTIVITIES_PASSED), book, std::move(done));
}

void RemoterServers::getSchemeScore(StatusCallback done) {
    sendChartRecordsRequest(ServerRequest::get(URL_SCHEMES_SCORE), std::move(done));
}

// Refreshes the scores in the background: there is no overlay and no callback, and since every
// status goes to the handler, a refusal is passed over there.
void RemoterServers::getSchemeScoreUnseen() {
    sendChartRecordsRequest(ServerRequest::get(URL_SCHEMES_SCORE).withoutOverlay().passingEveryStatus(), {});
}

void RemoterServers::sendChartRecordsRequest(ServerRequest request, StatusCallback done) {
    const auto book = [this](const ServerReply& reply) {
        // The status is checked because getSchemeScoreUnseen lets refusals through to this
        // handler; without the check, a list in a refused reply would replace the stored scores.
        if (const auto scores = reply.read<std::vector<model::SchemeScore>>(); scores && reply.status == kStatusOk) {
            _game.getGameCache()->getMusicCache()->setSchemeScores(*scores);
        }
    };
    _transport->sendRequest(std::move(request), book, std::move(done));
}

void RemoterServers::getStudySchemes(StatusCallback done) {
    const auto book = [this](const ServerReply& reply) {
        if (const auto trials = reply.read<std::vector<model::StudySchemes>>()) {
            _game.getGameCache()->getMusicCache()->startTrials(*trials);
        }
    };
    // With every status passed, `done` also hears of a refusal, so a caller waiting for the trials
    // can go on without them.
    _transport->sendRequest(ServerRequest::get(URL_STUDYSCHEMES).passingEveryStatus(), book, std::move(done));
}
