#include "support/ClientTest.h"
#include "support/Logins.h"
#include "support/steps/HomeSteps.h"
using namespace support;
using UserHome = ClientTest;
TEST_F(UserHome, Shots) {
    logInAsSamplePlayer(*this);
    for (std::string tab : {"userinfo", "equip", "headimage", "score", "friend", "mail", "setting"}) {
        openHomeTab(*this, tab);
        screenshot("home_" + tab);
    }
}
