/*
 * Handles the requests that start and end a play: free songs, story gates, challenge gates and
 * activities, along with reviving and buying a gate. A start handler checks that the play is open
 * to the player, then begin takes stamina and props and stores the play's name in openPlay. The
 * matching result handler builds the same name again, and finish refuses the result unless it
 * equals openPlay. Songs are booked through bookSong, and runs through finishRun, which calls back
 * for the award only when the run was passed.
 */
#include <utility>

#include "model/Enums.h"
#include "model/GateIndex.h"
#include "model/Honour.h"
#include "model/Pricing.h"
#include "model/StoryCycle.h"
#include "server/Lists.h"
#include "server/requests/Routes.h"
#include "server/rules/Belongings.h"
#include "server/rules/ChartRecords.h"
#include "server/rules/PlayAward.h"

namespace server {
namespace {

/// A story chapter is its opening and four gates.
constexpr int kFailedHonour = 1;
constexpr int kBestHonour = 8;
constexpr int kBestEvaluation = 6;

std::string playName(const char* mode, int id) {
    // The brackets matter: they make the right side a std::string first, since two plain character
    // pointers cannot be added.
    return mode + (" " + std::to_string(id));
}

// The gate goes in as its place in the chapter, so place 2 with chart 31 gives "story 2 chart 31".
// Start and result must both use this function, or finish will not recognise the play.
std::string storyPlayName(int gate, int chartId) {
    return playName("story", model::placeInStoryChapter(gate)) + playName(" chart", chartId);
}

// One play is open at a time: beginning another replaces the name, and a result for the earlier
// one is then refused. Stamina is taken at each start, a restart included, unless takesStamina is
// false.
Reply begin(Call& call, const std::string& name, bool takesStamina = true) {
    Player& player = call.player;
    auto props = RecordUtil::fromJSON<std::vector<int>>(call.body);
    if (takesStamina) {
        require(player.user.getMuscle() > 0, Status::NotEnoughStamina);
        --player.user.getMuscleMutable();
    }
    // Each entry uses up one prop, so an id listed twice costs two of them.
    for (const int id : props) {
        require(call.catalogues.props.contains(id), Status::UnknownId);
        useProp(player.user, id);
    }
    // A restart names no props, and is played with those of the first attempt.
    if (player.openPlay != name || !props.empty()) {
        player.playProps = std::move(props);
    }
    // Set after the test above, which must still see the name of the play before this one.
    player.openPlay = name;
    return {};
}

/// Closes the open play with `book`. A result sent again is answered from the reply that was kept with its id.
Reply finish(Call& call, const std::string& name, const std::function<Reply()>& book) {
    require(call.player.openPlay == name, Status::NoPlayBegun);
    // If book refuses by throwing, the line that clears openPlay is not reached. A reply that is
    // returned closes the play, even one with a failing status.
    const Reply reply = book();
    call.player.openPlay.clear();
    return reply;
}

/// The result's props that were paid for, from the stock or by a random draw.
std::vector<int> takePaidProps(Player& player, const model::GameResult& result) {
    std::vector<int> paid;
    for (const int id : result.getProps()) {
        // Ids that are neither in playProps nor the drawn prop are left out without an error.
        // playProps itself stays as it is: once finish has emptied openPlay, the next begin
        // replaces the list.
        if (contains(player.playProps, id)) {
            addOnce(paid, id);
        } else if (id == player.drawnProp) {
            // The drawn prop counts for one result only, so it is reset to 0 as it is taken.
            addOnce(paid, static_cast<int>(std::exchange(player.drawnProp, 0)));
        }
    }
    return paid;
}

// Checks the result before any of it is booked: honour from 1 to 8, evaluation from 0 to 6,
// profession score from 0 to 100, and a chart that the catalogue holds. Both kinds of song result
// pass through here.
model::GameResult readSongResult(const Call& call) {
    auto result = RecordUtil::fromJSON<model::GameResult>(call.body);
    require(result.getHonour() >= kFailedHonour && result.getHonour() <= kBestHonour && result.getEvaluation() >= 0 &&
                result.getEvaluation() <= kBestEvaluation && result.getMultipleScore() >= 0 &&
                result.getProfessionScore() >= 0 && result.getProfessionScore() <= 100,
            Status::UnreadableRequest);
    require(call.catalogues.charts.contains(result.getSchemeId()), Status::UnknownId);
    return result;
}

Reply bookSong(Call& call, const model::GameResult& result) {
    Player& player = call.player;
    // The awards are worked out in full before the first is granted, so playAwards sees the user
    // as he was before this song's rewards. This call also spends the drawn prop if the result
    // names it.
    const auto awards = playAwards(result, player.user, takePaidProps(player, result), call.catalogues);
    for (const model::Award& award : awards) {
        grant(player, award, call.catalogues);
    }
    bookResult(player, result, call.catalogues);
    return replyWith(model::RichAward(result.getEvaluation(), result.getHonour(), awards));
}

/// A run's result has the members of a song's result, and some more that decide nothing.
Reply finishRun(Call& call, const std::string& name, const std::function<model::Award()>& pass) {
    const auto result = RecordUtil::fromJSON<model::GameResult>(call.body);
    // Checked before finish is entered, so a result without this member leaves the play open.
    require(result.hasBHaveLife(), Status::UnreadableRequest);
    return finish(call, name, [&] {
        // Called for its effect alone: a drawn prop named in the result is spent, whether the run
        // was passed or not.
        takePaidProps(call.player, result);
        model::RichAward answer(result.getEvaluation(), result.getHonour(), {});
        if (!isRunPassed(result)) {
            // Returned and not thrown, so that finish goes on to close the failed run.
            return Reply{RecordUtil::toJSON(answer), Status::RunFailed};
        }
        // pass runs first and may move the player's progress. Its award is stored in the answer
        // and granted from there, so the client is told exactly what was given.
        grant(call.player, answer.getAwardsMutable().emplace_back(pass()), call.catalogues);
        return replyWith(answer);
    });
}

const model::Scheme& unlockedChart(Call& call, int chartId) {
    const model::Scheme& chart = lookUp(call.catalogues.charts, chartId);
    require(isChartOpen(call.player, chartId), Status::Locked);
    return chart;
}

Reply beginFree(Call& call) {
    return begin(call, playName("free", unlockedChart(call, call.numbers[0]).getId()));
}

// This route has no number in its path. The chart comes from the body, and the name comparison in
// finish ties it to the chart that was begun.
Reply finishFree(Call& call) {
    const model::GameResult result = readSongResult(call);
    return finish(call, playName("free", result.getSchemeId()), [&] { return bookSong(call, result); });
}

Reply openStoryChapter(Call& call) {
    int& gate = call.player.user.getCurrentStoryGateMutable();
    // Place 0 is the chapter's opening. Stepping past it leads to the first gate and drops the
    // scores of the chapter before. At place 1 nothing changes and the request succeeds; further
    // on it is refused.
    if (model::placeInStoryChapter(gate) == 0) {
        ++gate;
        call.player.storyScores.clear();
    }
    // Finding the chapter just opened is no fault: the first reply may have been lost.
    require(model::placeInStoryChapter(gate) == 1, Status::Locked);
    return {};
}

Reply beginStory(Call& call) {
    const int gate = call.numbers[0];
    // Only the current gate can be played, and not while the chapter still has to be opened.
    require(gate == call.player.user.getCurrentStoryGate() && model::placeInStoryChapter(gate) != 0, Status::Locked);
    const model::Scheme& chart = unlockedChart(call, call.numbers[1]);
    // Offers are looked up by the place in the chapter, so gates with the same place in different
    // chapters share one list of songs.
    const model::StoryGate& offer = lookUp(call.catalogues.storyGates, model::placeInStoryChapter(gate));
    require(contains(offer.getMusics(), chart.getMusicId()), Status::Locked);
    return begin(call, storyPlayName(gate, chart.getId()));
}

Reply finishStory(Call& call) {
    const model::GameResult result = readSongResult(call);
    require(result.getSchemeId() == call.numbers[1], Status::UnreadableRequest);
    return finish(call, storyPlayName(call.numbers[0], result.getSchemeId()), [&] {
        model::User& user = call.player.user;
        if (model::isCleared(result.getHonour())) {
            // The score is stored under the current gate, so this must come before the gate moves
            // on. A song that was not cleared is still booked below, but the gate stays.
            call.player.storyScores.emplace_back(user.getId(), user.getCurrentStoryGate(), result.getSchemeId(),
                                                 result.getMultipleScore(),
                                                 static_cast<int>(result.getProfessionScore()), result.getHonour());
            ++user.getCurrentStoryGateMutable();
        }
        return bookSong(call, result);
    });
}

const model::ChallengGate& reachableGate(const Call& call, int index) {
    const model::ChallengGate& gate = lookUp(call.catalogues.gates, index);
    const model::Challenge& chapter = lookUp(call.catalogues.chapters, model::chapterOfGate(index));
    const model::User& user = call.player.user;
    // A player may replay passed gates and try the next one: with gate 7 as his current gate, 8 is
    // within reach and 9 is locked. His level must meet the higher of the gate's and the chapter's
    // demands.
    require(index <= user.getCurrentChallengeGate() + 1 &&
                user.getLevel() >= std::max(gate.getRequiredLevel(), chapter.getRequiRedLevel()),
            Status::Locked);
    return gate;
}

Reply beginChallenge(Call& call) {
    const int index = call.numbers[0];
    // Called only for its checks. Gates up to kLastTeachingGate cost no stamina.
    reachableGate(call, index);
    return begin(call, playName("challenge", index), index > model::kLastTeachingGate);
}

Reply finishChallenge(Call& call) {
    const int index = call.numbers[0];
    const model::ChallengGate& gate = lookUp(call.catalogues.gates, index);
    return finishRun(call, playName("challenge", index), [&] {
        // With current gate 7, passing gate 8 gives the massive award and makes 8 current, while
        // passing gate 5 gives the normal one. A gate bought through unlockGate while its run was
        // open counts as passed already.
        if (index != call.player.user.getCurrentChallengeGate() + 1) {
            return gate.getNormalAward();
        }
        call.player.user.setCurrentChallengeGate(index);
        return gate.getMassiveAward();
    });
}

Reply unlockGate(Call& call) {
    const int index = call.numbers[0];
    const model::ChallengGate& gate = reachableGate(call, index);
    model::User& user = call.player.user;
    // Together with reachableGate this leaves exactly one gate for sale, the one after the current
    // gate.
    require(index > user.getCurrentChallengeGate(), Status::AlreadyClaimed);
    require(model::chapterOfGate(index) != model::kTeachingChapter, Status::NotForSale);
    // The price is taken from the user before his gate moves on.
    pay(user, CurrencyType_BrokenChart, model::gateUnlockPrice(user));
    user.setCurrentChallengeGate(index);
    grant(call.player, gate.getMassiveAward(), call.catalogues);
    return {};
}

Reply beginActivity(Call& call) {
    return begin(call, playName("activity", lookUp(call.catalogues.activities, call.numbers[0]).getId()));
}

Reply finishActivity(Call& call) {
    const model::NormalActivity& activity = lookUp(call.catalogues.activities, call.numbers[0]);
    return finishRun(call, playName("activity", activity.getId()), [&] {
        // The first pass gives the massive award and is remembered; later passes give the least
        // award.
        if (contains(call.player.finishedActivities, activity.getId())) {
            return activity.getLeastAward();
        }
        call.player.finishedActivities.push_back(activity.getId());
        return activity.getMassiveAward();
    });
}

Reply revive(Call& call) {
    static const std::vector<int> kPrices = {20, 40, 60};
    // The path names the price, which must be one of the three listed. Paying leaves the play
    // open, so its result can still be sent.
    require(contains(kPrices, call.numbers[0]), Status::UnreadableRequest);
    require(!call.player.openPlay.empty(), Status::NoPlayBegun);
    pay(call.player.user, CurrencyType_BrokenChart, call.numbers[0]);
    return {};
}

}  // namespace

// Handlers read the path's numbers by position: on the story routes numbers[0] is the gate and
// numbers[1] the chart. A changed pattern needs its handler changed too.
std::vector<Route> playRoutes() {
    return {
        {"POST", "/user/free/scheme/#/start", beginFree},
        {"POST", "/user/free/scheme/result", finishFree},
        {"POST", "/user/stories/start", openStoryChapter},
        {"POST", "/user/story/#/scheme/#/start", beginStory},
        {"POST", "/user/story/#/scheme/#/result", finishStory},
        {"POST", "/user/challenge/gate/#/start", beginChallenge},
        {"POST", "/user/challenge/gate/#/result", finishChallenge},
        {"POST", "/user/challenge/gate/#/unlock", unlockGate},
        {"POST", "/user/activity/normal/#/start", beginActivity},
        {"POST", "/user/activity/normal/#/result", finishActivity},
        {"POST", "/user/revive/brokenChart/#/cost", revive},
    };
}

}  // namespace server
