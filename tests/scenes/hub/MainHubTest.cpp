#include "support/GameTest.h"
#include "support/Logins.h"
#include "support/steps/HubSteps.h"

namespace {
using namespace support;
using MainHub = GameTest;

TEST_F(MainHub, Shows) {
    logInAsSamplePlayer(*this);
    screenshot("hub");
    turnHubTo(*this, RScene::EScene_UserHome);
    screenshot("hub_cottage");
    turnHubTo(*this, RScene::EScene_FreeMode);
    screenshot("hub_free");
}
TEST_F(MainHub, New) {
    logInAsNewPlayer(*this);
    expectClientMatchesServer(*this);
}
}  // namespace
