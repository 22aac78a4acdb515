/*
 * Tests that the settings survive a round trip through their file, and what is read from a
 * missing, damaged or partly wrong one. Each test works in its own temporary folder. Files are
 * compared as exact text, so a change of spacing, order or number format fails here.
 */
#include <gmock/gmock.h>

#include "base/Files.h"
#include "core/Preference.h"
#include "engine/files/FileSaves.h"
#include "support/platform/DecimalComma.h"
#include "support/platform/Paths.h"

namespace {

// What a Preference writes when it found nothing to read.
constexpr const char* kDefaultFile = R"({"effectSound": 1.000000,
"musicSound": 1.000000,
"gameSpeed": 5,
"audioLatency": 0,
"effectSoundEnable": true,
"skipPrologue": false,
"effectLevel": 0,
"is_guide_special_prop": false,
"gameSetPreferenceMap": []})";

class Settings : public testing::Test {
protected:
    /// As the saves have left it.
    std::string file() const {
        // Completes the saves before reading, since the file could otherwise still hold older
        // text.
        EXPECT_TRUE(engine::FileSaves::getInstance().finish());
        return base::readFile(folder.path() + "preferece.json").value_or("");
    }

    support::TemporaryFolder folder;
};

TEST_F(Settings, AreWrittenInTheirExactFormAndReadBackExceptForTheLatency) {
    // A host may format numbers with a decimal comma; the file must not.
    const support::DecimalComma comma;
    // Without the comma in force, the test would pass without proving anything about number
    // formats.
    EXPECT_TRUE(comma.isActive());
    Preference settings(folder.path());
    settings.setEffectSoundVolume(0.5F);
    settings.setMusicSoundVolume(0.25F);
    settings.setGameSpeed(7);
    settings.setAudioLatency(80);
    settings.effectSoundEnabled(false);
    settings.skipPrologueEnabled(true);
    settings.setGameEffectLevel(Preference::EffectLevel_High);
    settings.setGuideSpecialProp(true);
    settings.setGameSetPreferenceBySchemeID(12, 6, -20);
    // Scheme 7 was never set and reads as zeros. The expected file lists an entry with schemeid 0
    // besides scheme 12.
    EXPECT_EQ(settings.getGameSetPreferenceBySchemeID(7).speed, 0);
    settings.saveDataToFile();

    std::string expected = R"({"effectSound": 0.500000,
"musicSound": 0.250000,
"gameSpeed": 7,
"audioLatency": 80,
"effectSoundEnable": false,
"skipPrologue": true,
"effectLevel": 2,
"is_guide_special_prop": true,
"gameSetPreferenceMap": [
{
"schemeid": 0,
"speed": 0,
"delay": 0
},
{
"schemeid": 12,
"speed": 6,
"delay": -20
}]})";
    EXPECT_EQ(file(), expected);

    Preference(folder.path()).saveDataToFile();
    // Replaces the first "80" in the text, which is the latency. Other values above must not bring
    // an earlier "80" into it.
    EXPECT_EQ(file(), expected.replace(expected.find("80"), 2, "0"));
}

TEST_F(Settings, AMissingOrDamagedFileGivesTheDefaults) {
    Preference(folder.path()).saveDataToFile();
    EXPECT_EQ(file(), kDefaultFile);
    // Empty, valid JSON that isn't an object, and cut off in the middle. The last has a complete
    // gameSpeed of 2, yet the default 5 must come back: nothing is taken from a broken file.
    for (const char* damaged : {"", "[1]", R"({"gameSpeed": 2, "musicS)"}) {
        folder.write("preferece.json", damaged);
        Preference(folder.path()).saveDataToFile();
        EXPECT_EQ(file(), kDefaultFile) << damaged;
    }
}

TEST_F(Settings, AMemberOfTheWrongTypeReadsAsAbsentAndOneOutOfRangeIsClamped) {
    // Wrong types are a string, a null, a number for a flag and a fraction for a whole number; 40
    // and 9 are out of range.
    folder.write("preferece.json", R"({"gameSpeed": "9", "musicSound": null, "skipPrologue": 1, "effectSound": 40,
        "effectLevel": 9, "gameSetPreferenceMap": [3, {"schemeid": 4, "speed": 2.5, "delay": 30}]})");
    Preference settings(folder.path());
    // In a readable file an absent member gives 0 or false, not the default: the speed is 0 here
    // but 5 without a file.
    EXPECT_EQ(settings.getGameSpeed(), 0);
    EXPECT_EQ(settings.getMusicSoundVolume(), 0);
    EXPECT_FALSE(settings.isSkipPrologueEnabled());
    EXPECT_FALSE(settings.isEffectSoundEnabled());
    EXPECT_EQ(settings.getEffectSoundVolume(), 1);
    EXPECT_EQ(settings.getGameEffectLevel(), Preference::EffectLevel_High);
    EXPECT_EQ(settings.getGameSetPreferenceBySchemeID(4).speed, 0);
    // The wrong speed doesn't cost the scheme its delay, nor does the stray 3 before it spoil the
    // list.
    EXPECT_EQ(settings.getGameSetPreferenceBySchemeID(4).delay, 30);
}

}  // namespace
