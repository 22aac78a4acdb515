/*
 * Tests the text tables: that the languages agree, how a table file is read, which lines a head
 * image speaks and how placeholders are filled. Most tests start a game and compare its texts with
 * those of a table or a file written beforehand.
 */
#include <regex>
#include <set>

#include "core/text/MultiLanguage.h"
#include "net/stores/GameCache.h"
#include "net/stores/HeadImageCache.h"
#include "scenes/helpers/Texts.h"
#include "support/GameTest.h"

namespace {

using namespace support;
using enum MultiLanguage::EDescriptionType;
using Descriptions = GameTest;

// Gives a set, so the order and number of uses may differ between languages: "$NAME gives $NO to
// $NAME" yields {"$NAME", "$NO"}.
std::set<std::string> placeholdersOf(const std::string& text) {
    static const std::regex kPlaceholder(R"(\$(\?|[A-Za-z_]+))");
    return {std::sregex_token_iterator(text.begin(), text.end(), kPlaceholder), {}};
}

TEST_F(Descriptions, BothTablesHoldEveryTextWithTheSamePlaceholders) {
    // The loop below casts plain numbers to the enum. These fixed points stop the build when an
    // entry is added or removed before them.
    static_assert(EWelcomeLeft == 42 && EDescriptionType_Gold == 138 && EDescriptionType_EquipMaxLevel == 261);
    start();
    const auto chinese = MultiLanguage::create(MultiLanguage::ELanguageType_Chinese);
    for (int number = 0; number <= EDescriptionType_EquipMaxLevel; ++number) {
        const MultiLanguage::EDescriptionType type{number};
        const std::string& english = game().getLanguageDes(type);
        const std::string& other = chinese->getMsgByEDescriptionType(type);
        EXPECT_FALSE(english.empty() || other.empty()) << number;
        EXPECT_EQ(placeholdersOf(english), placeholdersOf(other)) << english;
    }
    EXPECT_EQ(chinese->getMsgByEDescriptionType(EDescriptionType_Gold), "金币");
}

TEST_F(Descriptions, ReloadingReplacesEveryText) {
    // Written before the start, so that the game loads it. The number and the nameless object must
    // be skipped, and of two entries with one name the later wins.
    assets().write("Config/EnglishDes.json", R"([7, {"description": "nameless"},
        {"EDescriptionName": "EWelcomeLeft", "description": "first"},
        {"EDescriptionName": "EWelcomeLeft", "description": "second"}])");
    start();
    EXPECT_EQ(game().getLanguageDes(EWelcomeLeft), "second");
    EXPECT_EQ(game().getLanguageDes(EDescriptionType_Gold), "");
    // Asking for the absent text gives an empty string and one report; the skipped entries add
    // none.
    EXPECT_THAT(base::takeMissingResources(), testing::ElementsAre("text EDescriptionType_Gold"));
}

TEST_F(Descriptions, AHeadImageSpeaksItsOwnLinesWhenItHasAPortrait) {
    start();
    game().getGameCache()->getHeadImageCache()->setHeadImages(
        {model::HeadImage().setId(5).setTag("headimage_dravint"), model::HeadImage().setId(6).setTag("stranger")});
    const auto lines = game().getSpecialPeopleWords(5);
    EXPECT_EQ(lines.size(), 8U);
    EXPECT_EQ(lines.at(0), game().getLanguageDes(EDescriptionType_Dravint_Mix));
    EXPECT_EQ(lines.at(7), game().getLanguageDes(EDescriptionType_Dravint_SceneMain_3));
    // 6 is a known image whose tag has no lines of its own, 999 is not known at all. Both fall
    // back to the same lines.
    for (const int id : {6, 999}) {
        EXPECT_EQ(game().getSpecialPeopleWords(id).at(4), game().getLanguageDes(EDescriptionType_RozId_LevelUp));
    }
}

TEST(Placeholders, AreFilledInOnePass) {
    // The "$NO" that replaces "$NAME" must not be filled again; repeated passes would give "4 has
    // 44, $". A lone "$" stays.
    EXPECT_EQ(fillPlaceholders("$NAME has $NO$NO, $", {{"$NAME", "$NO"}, {"$NO", 4}}), "$NO has 44, $");
}

}  // namespace
