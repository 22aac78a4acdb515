/*
 * Makes one purchase and one share under a fixed clock and compares the whole journal, so that any
 * extra field would fail the test.
 */
#include <gmock/gmock.h>

#include "base/Files.h"
#include "base/WallClock.h"
#include "kits/Analytics.h"
#include "kits/Journal.h"
#include "kits/Sharing.h"
#include "support/platform/Paths.h"

namespace kits {
namespace {

TEST(Kits, AppendEventsToTheJournalAndKeepCredentialsOut) {
    const support::TemporaryFolder folder;
    const base::WallClockOverride clock([] { return 5; });
    setJournalFolder(folder.path());

    AnalyticsAccount("7").itemBought("a \"rose\"", 2, 1.5);
    bool shared = false;
    // The key, ids and secrets must stay out of the journal. The callback has run by the time the
    // call returns.
    share({"key", {"id", "secret"}, {"id", "secret"}, "link", {1}}, "look", "shot.png", [&](bool ok) { shared = ok; });

    EXPECT_TRUE(shared);
    EXPECT_EQ(base::readFile(folder.path() + "KitEvents.jsonl"),
              R"({"timeMs":5,"event":"itemBought","account":"7","item":"a \"rose\"","count":2,"price":1.5}
{"timeMs":5,"event":"share","text":"look","picture":"shot.png","link":"link"}
)");
}

}  // namespace
}  // namespace kits
