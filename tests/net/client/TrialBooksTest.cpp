#include "model/Records.h"
#include "net/stores/MailCache.h"
#include "net/stores/MusicCache.h"
#include "server/Player.h"
#include "server/rules/ChartRecords.h"
#include "support/ClientTest.h"
#include "support/steps/HubSteps.h"

using namespace support;

namespace {

/// The album of songs 7 and 8, which the sample player lacks; as he holds the month card, the free mode offers him
/// their Easy and Normal charts on trial.
constexpr int kAlbumGoods = 102;
constexpr int kSong = 7;
constexpr int kEasy = 71;
constexpr int kNormal = 72;
constexpr int kMailId = 9001;
constexpr int kHonour = 6;

/// The charts of the album's two songs.
constexpr std::array kCharts{71, 72, 73, 74, 81, 82, 83, 84};

enum class Step : std::uint8_t {
    /// Clears of the Easy and the Normal chart, played while they are on trial.
    EasyClear,
    NormalClear,
    /// Song 7, from a mail.
    Grant,
    BuyAlbum,
    /// From the hub and back.
    StoryVisit,
    /// The free mode, which asks for the trials again.
    FreeModeVisit,
};

constexpr std::array<const char*, 6> kStepNames{"an Easy clear", "a Normal clear", "the grant",
                                                "the album",     "the story mode", "the free mode"};

/// For each chart of the album that the player holds, "open" or "locked" and the honour; unplayed charts say only
/// whether they are open.
using Book = std::map<int, std::string>;

struct Row {
    const char* name;
    std::vector<Step> steps;
    Book expected;
    /// His own record of the Normal chart, locked, from before the trial.
    bool ownsNormalBefore = false;
};

void PrintTo(const Row& row, std::ostream* out) {
    *out << row.name;
}

std::string entry(bool open, int honour) {
    return std::string(open ? "open" : "locked") + (honour != 0 ? ", honour " + std::to_string(honour) : "");
}

Book withSong8(Book book) {
    book.merge(Book{{81, "open"}, {82, "locked"}, {83, "locked"}});
    return book;
}

const Book kGranted = {{71, "open"}, {72, "locked"}, {73, "locked"}};
const Book kEasyCleared = {{71, "open, honour 6"}, {72, "open"}, {73, "locked"}};
/// A trial's Normal chart opens no Hard chart, in either order.
const Book kNormalCleared = {{71, "open"}, {72, "locked, honour 6"}, {73, "locked"}};

using enum Step;

/// The order of a clear made on trial and a grant or a purchase changes nothing; the story mode ends the trial, and
/// what it had earned goes with it.
const Row kRows[] = {
    {"Grant", {Grant}, kGranted},
    {"EasyClearThenGrant", {EasyClear, Grant}, kEasyCleared},
    {"GrantThenEasyClear", {Grant, EasyClear}, kEasyCleared},
    {"EasyClearThenAlbum", {EasyClear, BuyAlbum}, withSong8(kEasyCleared)},
    {"AlbumThenEasyClear", {BuyAlbum, EasyClear}, withSong8(kEasyCleared)},
    {"NormalClearThenGrant", {NormalClear, Grant}, kNormalCleared},
    {"GrantThenNormalClear", {Grant, NormalClear}, kNormalCleared},
    {"NormalClearThenAlbum", {NormalClear, BuyAlbum}, withSong8(kNormalCleared)},
    {"AlbumThenNormalClear", {BuyAlbum, NormalClear}, withSong8(kNormalCleared)},
    {"EasyClearStoryThenGrant", {EasyClear, StoryVisit, Grant}, kGranted},
    {"NormalClearStoryThenGrant", {NormalClear, StoryVisit, Grant}, kGranted},
    {"EasyClearStoryThenAlbum", {EasyClear, StoryVisit, BuyAlbum}, withSong8(kGranted)},
    {"NormalClearStoryThenAlbum", {NormalClear, StoryVisit, BuyAlbum}, withSong8(kGranted)},
    // A trial that starts again after the story mode starts from nothing.
    {"EasyClearStoryTrialAgainThenGrant", {EasyClear, StoryVisit, FreeModeVisit, Grant}, kGranted},
    {"GrantStoryThenEasyClear", {Grant, StoryVisit, EasyClear}, kEasyCleared},
    // Until the next login the Normal chart counts as a trial chart, whose clear opens no Hard chart.
    {"GrantStoryThenEasyAndNormalClears",
     {Grant, StoryVisit, EasyClear, NormalClear},
     {{71, "open, honour 6"}, {72, "open, honour 6"}, {73, "locked"}}},
    // The Easy chart's clear on trial opens his own Normal chart for good.
    {"NormalOwnedEasyClearThenGrant", {EasyClear, Grant}, kEasyCleared, true},
};

/// The real client against the real server: after each sequence both books agree, and again after a new login,
/// where they hold what the rules give.
class TrialBooks : public ClientTest, public testing::WithParamInterface<Row> {
protected:
    void SetUp() override {
        server().changePlayer(kSampleUserId, [](server::Player& player) {
            player.mails.push_back(
                model::Email(kMailId, "A song", "For you.", model::Award().setMusics({kSong}), "2026-06-01", false, 0));
        });
        if (GetParam().ownsNormalBefore) {
            server().changeUser(kSampleUserId, [](model::User& player) {
                player.getUserSchemeRelationsMutable().push_back(model::SchemeScore().setSchemeId(kNormal));
            });
        }
        logInAsSamplePlayer(*this);
        take(FreeModeVisit);
        ASSERT_TRUE(songs().getStudyschemes().contains(kEasy));
    }

    MusicCache& songs() const { return *stores().getMusicCache(); }

    void take(Step step) {
        switch (step) {
            case EasyClear:
                clear(kEasy);
                break;
            case NormalClear:
                clear(kNormal);
                break;
            case Grant:
                servers().getMailsFromServer({});
                awaitReplies();
                servers().setMailReaded(kMailId, noteStatus());
                break;
            case BuyAlbum:
                servers().buyGoodsByID(kAlbumGoods, noteStatus());
                break;
            case StoryVisit:
                visit(RScene::EScene_StoryMode);
                break;
            case FreeModeVisit:
                visit(RScene::EScene_FreeMode);
                break;
        }
        awaitReplies();
    }

    void visit(RScene::EScene mode) {
        enterMode(*this, mode);
        settle();
        returnToHub(*this);
    }

    /// As the score scene sends a new best.
    void clear(int chartId) {
        servers().beginGame_FreeMode(chartId, {}, noteStatus());
        awaitReplies();
        const model::GameResult result(chartId, 90000, 95, 5, kHonour, true, true, true, {1, 2, 3, 4, 5, 6}, {});
        servers().submitFreeResult(result, [this](int status, const model::RichAward&) { statuses.push_back(status); });
    }

    /// What the client holds now, on trial or his own.
    Book clientBook() const {
        Book book;
        for (const int chartId : kCharts) {
            if (const model::SchemeScore* record = songs().getSchemeScoreByID(chartId)) {
                book[chartId] = entry(record->getUnlockFlag(), record->getHonour());
            }
        }
        return book;
    }

    Book serverBook() {
        server::Player player = server().player(kSampleUserId);
        Book book;
        for (const int chartId : kCharts) {
            if (const model::SchemeScore* record = server::findChartRecord(player, chartId)) {
                book[chartId] = entry(server::isChartOpen(player, chartId), record->getHonour());
            }
        }
        return book;
    }
};

TEST_P(TrialBooks, AgreeAndHoldWhatTheRulesGive) {
    for (const Step step : GetParam().steps) {
        take(step);
        EXPECT_EQ(clientBook(), serverBook()) << "after " << kStepNames.at(static_cast<std::size_t>(step));
    }
    EXPECT_THAT(statuses, testing::Each(0));
    expectClientMatchesServer(*this);
    EXPECT_EQ(clientBook(), GetParam().expected);
    EXPECT_EQ(serverBook(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Rows, TrialBooks, testing::ValuesIn(kRows),
                         [](const testing::TestParamInfo<Row>& row) { return std::string(row.param.name); });

}  // namespace
