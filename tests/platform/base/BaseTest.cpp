/*
 * Checks the base helpers for JSON, files, settings and UTF-8, chiefly on input that is missing,
 * malformed or cut short. The tests share no fixture, and each builds what it needs on the spot.
 * Missing settings are checked in two places: the log, caught by a LogRedirect, and the list that
 * takeMissingResources hands over.
 */
#include <gmock/gmock.h>
#include <sys/stat.h>

#include <filesystem>

#include "base/DeploymentSettings.h"
#include "base/Files.h"
#include "base/Json.h"
#include "base/Log.h"
#include "base/MissingResources.h"
#include "base/Utf8.h"
#include "support/platform/Paths.h"

namespace base {
namespace {

using namespace std::string_view_literals;
using testing::ElementsAre;

TEST(Json, WhatIsMissingOrMistypedReadsAsTheFallback) {
    const JsonDocument document(
        "\xEF\xBB\xBF"
        R"({"n": 2.9, "huge": 1e300, "text": "a", "list": [1, "x", 3]})");
    const Json root = document.root();
    EXPECT_EQ(root["n"].asInt(), 2);
    EXPECT_EQ(root["huge"].asInt(), INT32_MAX);
    EXPECT_EQ(root["huge"].asInt64(), INT64_MAX);
    EXPECT_EQ(root["text"].asInt(7), 7);
    // Looking inside a value that is no object or list gives a missing value, not an error, so a
    // chain needs no checks on the way.
    EXPECT_EQ(root["text"]["deeper"].at(4).asString("none"), "none");

    std::vector<int> numbers;
    for (const Json element : root["list"]) {
        numbers.push_back(element.asInt(-1));
    }
    EXPECT_THAT(numbers, ElementsAre(1, -1, 3));
    EXPECT_THROW(root.requireInt("text"), JsonError);
    EXPECT_THROW(root.requireArray("list", 4), JsonError);
}

TEST(Json, BrokenOrEndlesslyNestedTextHasNoRoot) {
    // A million open brackets would exhaust the stack of a parser that recursed without a limit.
    for (const std::string& text : {std::string(), std::string("{\"a\":"), std::string(1'000'000, '[')}) {
        const JsonDocument document(text);
        EXPECT_FALSE(document.root().exists());
        EXPECT_NE(document.error(), "");
    }
}

TEST(Json, EscapedTextReadsBackUnchanged) {
    const auto text = "say \"hi\"\\\n\0花"sv;
    const JsonDocument document('"' + escapeJson(text) + '"');
    EXPECT_EQ(document.root().asString(), text);
}

TEST(Files, NamesFromOutsideStayInTheirFolder) {
    EXPECT_EQ(joinInside("data", "Music/a..b.ogg"), "data/Music/a..b.ogg");
    // Unlike the dots inside a..b.ogg, a part that is just .. leads upwards, and a backslash
    // separates parts as a slash does.
    for (const auto name : {"/etc/passwd"sv, "\\a"sv, ".."sv, "../a"sv, "a/../../b"sv, "a\\..\\b"sv, "a\0b"sv}) {
        EXPECT_FALSE(joinInside("data/", name)) << name;
    }
}

TEST(Files, AnUnfinishedWriteLeavesTheOldFileAndNothingElse) {
    const support::TemporaryFolder folder;
    const std::string path = folder.path() + "token";
    ASSERT_TRUE(writeFileSafely(path, "old", FileAccess::OwnerOnly));
    // The temporary writer dies at the end of this statement without being told to finish, so the
    // old text must stay and the writer's own file must go: one entry is left in the folder.
    SafeFileWriter(path).write("new");

    struct stat status {};
    stat(path.c_str(), &status);
    EXPECT_EQ(status.st_mode & 0777, 0600);
    EXPECT_EQ(readFile(path), "old");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1);
    EXPECT_FALSE(writeFileSafely(folder.path() + "no/folder", "x"));
    EXPECT_FALSE(readFile(folder.path()));
}

TEST(DeploymentSettings, AMissingSettingIsLoggedOnce) {
    std::vector<std::string> lines;
    const LogRedirect redirect([&](const std::string& line) { lines.push_back(line); });
    // The value begins after the first =, keeps the later = and #, and loses the surrounding
    // spaces and the carriage return.
    const DeploymentSettings settings("# old = 1\n key = a=b#c \r\n");
    EXPECT_EQ(settings.get("key"), "a=b#c");
    EXPECT_EQ(settings.get("old") + settings.get("old"), "");
    EXPECT_THAT(lines, ElementsAre("missing deployment setting old"));
    EXPECT_THAT(takeMissingResources(), ElementsAre("deployment setting old"));
}

TEST(Utf8, SurvivesInvalidBytesAndCutsAtBoundaries) {
    EXPECT_EQ(decodeUtf8("aé花🌸"), U"aé花🌸");
    EXPECT_EQ(encodeUtf8(U"aé花🌸"), "aé花🌸");
    // C0 80 is an overlong form and E8 8A lacks its third byte; every bad byte becomes one
    // replacement character.
    EXPECT_EQ(decodeUtf8("\xC0\x80z\xE8\x8A"), U"\uFFFD\uFFFDz\uFFFD\uFFFD");
    // The limit counts bytes. The flower takes 3, so with the letter before it 4 are needed, and a
    // limit of 3 drops it whole.
    EXPECT_EQ(utf8Prefix("a花b", 3), "a");
    EXPECT_EQ(utf8Prefix("a花b", 4), "a花");
}

}  // namespace
}  // namespace base
