/*
 * Checks the text helpers: formatting, trimming, wildcard matching, splitting, path handling, and
 * the shortening and quality helpers of Tools. The cases lean on empty input, repeated separators
 * and text longer than a limit.
 */
#include <gmock/gmock.h>

#include "core/util/StrTool.h"
#include "core/util/Tools.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(StrTool, FormatsAndConverts) {
    // Formatted text is cut at 1023 characters, without an error.
    EXPECT_EQ(StrTool::sprintf("%s", std::string(2000, 'x').c_str()), std::string(1023, 'x'));
    EXPECT_EQ(StrTool::toString("\x0A\xFF", 2), "0aff");
    EXPECT_EQ(StrTool::toJsonString<int>({1, -2, 3}), "[1,-2,3]");
    EXPECT_EQ(StrTool::toJsonString<int>({}), "[]");
    EXPECT_EQ(StrTool::toInt(" -12px"), -12);
    EXPECT_EQ(StrTool::toInt("px12"), 0);
}

TEST(StrTool, TrimsAndReplaces) {
    std::string text = "--a-b--";
    StrTool::trimRight(text, "-");
    EXPECT_EQ(text, "--a-b");
    // The second argument is a set of characters, not a word, so every character here goes.
    StrTool::trim(text, "-ab");
    EXPECT_EQ(text, "");
    // Replaced text is not searched again, or "a" to "aa" would not end.
    EXPECT_EQ(StrTool::replaceAll("aaa", "a", "aa"), "aaaaaa");
    EXPECT_EQ(StrTool::replaceAll("abc", "", "x"), "abc");
}

TEST(StrTool, MatchesWildcards) {
    // In "a.lua.lua" the first ".lua" is not the end, so the star must take more. "aba" fails
    // "ab*ba" because one b cannot serve both sides.
    const std::tuple<const char*, const char*, bool> cases[] = {
        {"abc.lua", "*.lua", true}, {"a.lua.lua", "*.lua", true}, {"abc", "a*c*", true},   {"", "**", true},
        {"abcbd", "a*b*d", true},   {"abc", "ab", false},         {"aba", "ab*ba", false}, {"a.luac", "*.lua", false},
        {"A.lua", "a*", false},     {"acb", "a*b*c", false}};
    for (const auto& [text, pattern, matches] : cases) {
        EXPECT_EQ(StrTool::match(text, pattern, false), matches) << text << " against " << pattern;
    }
    EXPECT_FALSE(StrTool::startsWith("abc", ""));
    EXPECT_TRUE(StrTool::endsWith("abc", "bc"));
}

TEST(StrTool, SplitsWithoutEmptyPieces) {
    EXPECT_THAT(StrTool::split("a,;b,", ",;"), ElementsAre("a", "b"));
    // The limit counts cuts, including the one at the leading comma whose empty piece is dropped.
    EXPECT_THAT(StrTool::split(",a,b,c", ",", 2), ElementsAre("a", "b,c"));
    EXPECT_THAT(StrTool::split("a,b,c,d", ",", 2), ElementsAre("a", "b", "c,d"));
    EXPECT_THAT(StrTool::split(",,", ","), IsEmpty());
    EXPECT_THAT(StrTool::split("", ","), IsEmpty());
}

TEST(StrTool, SplitsPaths) {
    const std::array<std::string, 4> cases[] = {
        {"dir\\sub\\file.tar.gz", "file.tar", "gz", "dir/sub/"}, {"file", "file", "", ""}, {"a.b/c", "c", "", "a.b/"}};
    for (const auto& expected : cases) {
        // The stale values show that parts a path lacks are emptied, not left alone.
        std::array<std::string, 4> parts{expected[0], "stale", "stale", "stale"};
        StrTool::splitFullFileName(parts[0], parts[1], parts[2], parts[3]);
        EXPECT_EQ(parts, expected);
    }
}

TEST(Tools, ShortensBetweenCharacters) {
    const std::string text(40, 'x');
    // Each unit of the limit allows three bytes, ellipsis included: 10 gives 30, so 27 letters
    // stay.
    EXPECT_EQ(Tools::subStringEndWithEllipsis(text, 10), text.substr(0, 27) + "...");
    EXPECT_EQ(Tools::subStringEndWithEllipsis(text, 20), text);
    EXPECT_EQ(Tools::subStringEndWithEllipsis("a花园之夜", 3), "a花...");
    EXPECT_EQ(Tools::subStringEndWithEllipsis(text, 0), "...");
}

TEST(Tools, QualitiesRiseFromDToS) {
    std::string quality = "D";
    for (const char* suffix : {"3", "4", "5", "6"}) {
        quality = Tools::qualityStringUpgrade(quality);
        EXPECT_EQ(Tools::qualityLetterToNumberSuffix(quality), suffix);
    }
    EXPECT_EQ(Tools::qualityLetterToNumberSuffix(""), "0");
    EXPECT_EQ(Tools::qualityLetterToNumberSuffix("CB"), "0");
}

}  // namespace
