/*
 * Checks the rules of the welcome screen that need no scene: which complaint an account form
 * earns, how nicknames are measured and rolled, and how download amounts are written. The checks
 * on accounts return the first complaint or nothing, so the tests are as much about the order of
 * the rules as about the rules themselves.
 */
#include <gmock/gmock.h>

#include <set>

#include "scenes/start/welcome/AccountRules.h"
#include "scenes/start/welcome/DownloadSize.h"
#include "scenes/start/welcome/NicknameTable.h"

using AccountRules::Complaint;
using Texts = MultiLanguage;

TEST(AccountRules, RegistrationNamesTheFirstThingThatIsWrong) {
    struct Case {
        std::string account, password, repeated, email;
        Complaint complaint;
    };
    // The rows follow the order of the checks: the passwords are compared, then looked at for
    // being empty, then come the name's length, its characters, the password's characters and the
    // address. Thirty-one marks are too long before they are wrong, and thirty letters still pass.
    // An address needs a dot after the @.
    const std::vector<Case> cases = {
        {"", "a", "b", "", Texts::EDescriptionType_PWDNotTheSame},
        {"", "", "", "", Texts::EDescriptionType_PWDCantBeEmpty},
        {std::string(31, '!'), "!", "!", "", Texts::EDescriptionType_UserNameTooLong},
        {"!?", "!", "!", "", Texts::EDescriptionType_UserNameNotRight},
        {"fern", "!", "!", "", Texts::EDescriptionType_InputPWDNotRight},
        {"fern", "a b!", "a b!", "fern@example", Texts::EDescriptionType_InputEmailNotRight},
        {std::string(30, 'f'), "a b!", "a b!", "fern.moss@example.co.uk", std::nullopt},
    };
    for (const Case& each : cases) {
        EXPECT_EQ(AccountRules::checkRegistration(each.account, each.password, each.repeated, each.email),
                  each.complaint)
            << each.account;
    }
}

TEST(AccountRules, LoginTakesANameOrAnAddress) {
    EXPECT_EQ(AccountRules::accountKind("fern@example.org"), "email");
    EXPECT_EQ(AccountRules::accountKind("fern_7"), "tolmek");
    EXPECT_EQ(AccountRules::checkLogin("fern@example.org", "x"), std::nullopt);
    // Both the name and the password are wrong here, and the name is named first.
    EXPECT_EQ(AccountRules::checkLogin("?!", ""), Texts::EDescriptionType_UserNameNotRight);
    EXPECT_EQ(AccountRules::checkLogin("fern", ""), Texts::EDescriptionType_PWDCantBeEmpty);
}

TEST(AccountRules, NicknamesMayBeInAnyScriptAndAreMeasuredInBytes) {
    // This character takes three bytes in UTF-8, so ten of them fill the 30 bytes allowed and
    // eleven make 33.
    EXPECT_EQ(AccountRules::checkNickname("花花花花花花花花花花"), std::nullopt);
    EXPECT_EQ(AccountRules::checkNickname("花花花花花花花花花花花"), Texts::EDescriptionType_UserNameTooLong);
    EXPECT_EQ(AccountRules::checkNickname(" !"), Texts::EDescriptionType_UserNameNotRight);
    EXPECT_EQ(AccountRules::checkNickname(""), Texts::EDescriptionType_UserNameNotRight);
}

TEST(NicknameTable, RollsThreeFormsAndGetsByWithoutAList) {
    const auto rolls = [](std::string_view json) {
        const NicknameTable table(json);
        std::set<std::string> names;
        // With five possible names, 200 rolls make it practically certain that each turns up, so
        // the exact match below does not depend on luck.
        for (int roll = 0; roll < 200; ++roll) {
            names.insert(table.roll());
        }
        return names;
    };
    // The forms are family and first name, the same with a second name, and first and second name
    // alone. The number 4 is not a string and is left out of the list.
    EXPECT_THAT(rolls(R"({"FamilyName": ["A", "B"], "FirstName": ["m"], "SecondName": ["z", 4]})"),
                testing::ElementsAre("Am", "Amz", "Bm", "Bmz", "mz"));
    // A missing or empty list adds nothing to the name, and a text without any JSON yields an
    // empty name.
    EXPECT_THAT(rolls(R"({"FirstName": ["m"], "SecondName": []})"), testing::ElementsAre("m"));
    EXPECT_THAT(rolls(""), testing::ElementsAre(""));
}

TEST(DownloadSize, TheTotalChoosesTheUnitOfEveryAmount) {
    // Amounts are given in kilobytes: 2048 is announced in megabytes, and 512 of them are written
    // as 0.50 of 2.00.
    EXPECT_EQ(DownloadSize(2048).announcement(), Texts::EDescriptionType_SyncFilesByMB);
    EXPECT_EQ(DownloadSize(2048).progressText(512), "0.50/2.00");
    EXPECT_EQ(DownloadSize(512).announcement(), Texts::EDescriptionType_SyncFilesByKB);
    EXPECT_EQ(DownloadSize(512).progressText(3), "3.0/512.0");
    // An amount beyond the total gives an empty text.
    EXPECT_EQ(DownloadSize(512).progressText(513), "");
    EXPECT_EQ(DownloadSize(0).announcement(), Texts::EDescriptionType_SyncFilesByByte);
    // A total of zero is shown as 0.01, and its percentage is 0 instead of a division by zero.
    EXPECT_EQ(DownloadSize(0).progressText(0), "0.00/0.01");
    EXPECT_EQ(DownloadSize(0).percent(0), 0);
}
