/*
 * Checks what a set of event subscribers does when it is changed between firings and during one.
 * Callbacks add letters to a string, which records who was called and in what order.
 */
#include <gmock/gmock.h>

#include "core/util/REventSet.h"

namespace {

TEST(REventSet, UnsubscribingTakesEffectAfterTheNextFiring) {
    REventSet events;
    std::string calls;
    const RSubscriber* first = events.subscribeEvent(1, [&](const REventArgs&) { calls += 'a'; });
    events.subscribeEvent(1, [&](const REventArgs&) { calls += 'b'; });
    EXPECT_EQ(events.subscribeEvent(1, nullptr), nullptr);
    // Removal is deferred: the first firing still gives "ab", the second only "b".
    events.unsubcribeEvent(1, first);
    EXPECT_TRUE(events.fireEvent(1, {}));
    EXPECT_TRUE(events.fireEvent(1, {}));
    EXPECT_FALSE(events.fireEvent(2, {}));
    EXPECT_EQ(calls, "abb");
}

TEST(REventSet, ACallbackMayChangeTheEventThatIsFiring) {
    REventSet events;
    std::string calls;
    events.subscribeEvent(1, [&](const REventArgs&) {
        // Ten additions are likely to make a list grow while it is being walked.
        for (int count = 0; count < 10; ++count) {
            events.subscribeEvent(1, [&](const REventArgs&) { calls += "late"; });
        }
        events.removeAllEvents();
        calls += 'a';
    });
    events.subscribeEvent(1, [&](const REventArgs&) { calls += 'b'; });
    events.fireEvent(1, {});
    EXPECT_EQ(calls, "ab");
    EXPECT_FALSE(events.isEventPresent(1));
}

}  // namespace
