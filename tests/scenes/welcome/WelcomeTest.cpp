#include "support/GameTest.h"
#include "support/Logins.h"

using namespace support;
using Welcome = GameTest;

TEST_F(Welcome, NewPlayer) {
    logInAsNewPlayer(*this);
    EXPECT_EQ(user().getNickname(), "Sprout");
    logInAsSamplePlayer(*this);
    EXPECT_EQ(user().getNickname(), "Aster");
    expectClientMatchesServer(*this);
}
