#include <gmock/gmock.h>

#include "engine/files/FileUtils.h"
#include "engine/files/KeyValueStore.h"
#include "support/platform/Paths.h"

namespace engine {
namespace {

TEST(FileUtils, SearchesPathsThenRootsAndDecodesEveryRead) {
    const support::TemporaryFolder first;
    const support::TemporaryFolder second;
    first.write("app/both", "first");
    second.write("both", "second");
    second.write("UI/layout", "below the search path");
    const std::string outside = first.write("outside", "private");

    FileUtils files;
    files.setResourceRoots({first.path() + "app", second.path()});
    files.setSearchPaths({"UI"});
    files.setDecoder([](const std::string& bytes) { return "<" + bytes + ">"; });

    EXPECT_EQ(files.read("both"), "<first>");
    EXPECT_EQ(files.read("layout"), "<below the search path>");
    EXPECT_EQ(files.read("UI/layout"), "<below the search path>");
    EXPECT_EQ(files.read(outside), "<private>");
    EXPECT_FALSE(files.read("../outside"));
    EXPECT_FALSE(files.fileExists("UI"));
}

TEST(KeyValueStore, KeepsValuesAndSurvivesADamagedFile) {
    const support::TemporaryFolder folder;
    folder.write("KeyValues.json", "{\"a\":");
    FileUtils::getInstance().setWritablePath(folder.path());

    EXPECT_EQ(KeyValueStore().getInteger("a", 3), 3);
    KeyValueStore().setInteger("a", 1);
    KeyValueStore().setInteger("b\"", 2);
    EXPECT_EQ(KeyValueStore().getInteger("a") + KeyValueStore().getInteger("b\""), 3);
}

}  // namespace
}  // namespace engine
