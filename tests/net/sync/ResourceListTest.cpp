/*
 * Checks how the downloaded list of files is parsed into files by name, with their sums and save
 * paths, and what makes it unreadable as a whole. A path that leaves the document directory costs
 * only its own entry, whereas a malformed entry costs the entire list.
 */
#include <gtest/gtest.h>

#include "net/sync/ResourceList.h"

TEST(ResourceList, KeepsTheFirstEntryOfANameAndNothingOutsideTheDocumentDirectory) {
    const auto list = ResourceList::parse(R"({
        "normal_files": [
            {"fileName": "a.png", "md5": "first", "fileSavePath": "art", "size": 1.5},
            {"fileName": "a.png", "md5": "second", "fileSavePath": "other", "size": 2},
            {"fileName": "top.zip", "md5": "x", "fileSavePath": "", "size": 3},
            {"fileName": "../up.lua", "md5": "x", "fileSavePath": "", "size": 1},
            {"fileName": "b.lua", "md5": "x", "fileSavePath": "art/../..", "size": 1},
            {"fileName": "c.lua", "md5": "x", "fileSavePath": "/etc", "size": 1},
            {"fileName": "/d.lua", "md5": "x", "fileSavePath": "", "size": 1}],
        "music_files": [{"fileName": "s.ogg", "md5": "one"}, {"fileName": "s.ogg", "md5": "two"}]})",
                                          "/documents/");
    ASSERT_TRUE(list);
    // Of seven entries two remain: the repeated name keeps its first entry, and the other four
    // climb out through ".." or begin at the root, in the name or in the folder.
    ASSERT_EQ(list->normalFiles.size(), 2U);
    const ResourceFile& picture = list->normalFiles.at("a.png");
    EXPECT_EQ(picture.md5, "first");
    EXPECT_EQ(picture.savePath, "/documents/art/a.png");
    EXPECT_EQ(picture.kilobytes, 1.5F);
    EXPECT_EQ(list->normalFiles.at("top.zip").savePath, "/documents/top.zip");
    EXPECT_EQ(list->musicSums.at("s.ogg"), "one");
}

TEST(ResourceList, IsUnreadableUnlessItIsAnObjectOfProperLists) {
    // A file without a name or a sum counts as malformed.
    for (const char* text : {"", "<html>", "[]", R"({"normal_files": 3})", R"({"normal_files": [{"md5": "x"}]})",
                             R"({"music_files": [{"fileName": "s.ogg"}]})"}) {
        EXPECT_FALSE(ResourceList::parse(text, "/documents/")) << text;
    }
    // Both lists may be missing; the result is then empty but valid.
    EXPECT_TRUE(ResourceList::parse("{}", "/documents/"));
}
