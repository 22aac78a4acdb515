/*
 * Checks how files are found and decoded, how stored values last, and what readers see while saves
 * wait, using real files in temporary folders. The lookup test builds a FileUtils of its own,
 * while the others go through shared instances whose state outlives a test. The save test blocks
 * the file thread, queues saves behind it, reads meanwhile, then lets the thread go and compares
 * the disk.
 */
#include <gmock/gmock.h>

#include <condition_variable>
#include <memory>
#include <mutex>

#include "base/Files.h"
#include "base/JobQueue.h"
#include "engine/files/FileSaves.h"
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
    // Only the second root ends in a slash, so both spellings are covered.
    files.setResourceRoots({first.path() + "app", second.path()});
    files.setSearchPaths({"UI"});
    files.setDecoder([](const std::string& bytes) { return "<" + bytes + ">"; });

    EXPECT_EQ(files.read("both"), "<first>");
    EXPECT_EQ(files.read("layout"), "<below the search path>");
    // The plain root is tried as well as the search path, or this would look for UI/UI/layout
    // alone.
    EXPECT_EQ(files.read("UI/layout"), "<below the search path>");
    EXPECT_EQ(files.read(outside), "<private>");
    // From the first root this leads to a file that is there, so the empty result is a refusal and
    // not a failed search.
    EXPECT_FALSE(files.read("../outside"));
    EXPECT_FALSE(files.fileExists("UI"));
}

TEST(KeyValueStore, KeepsValuesAndSurvivesADamagedFile) {
    const support::TemporaryFolder folder;
    folder.write("KeyValues.json", "{\"a\":");
    FileUtils::getInstance().setWritablePath(folder.path());

    EXPECT_EQ(KeyValueStore().getInteger("a", 3), 3);
    KeyValueStore().setInteger("a", 1);
    // The quote has to be escaped for the JSON to stay readable. Each call has a new store, so the
    // sum 1 + 2 shows that both values outlived theirs.
    KeyValueStore().setInteger("b\"", 2);
    EXPECT_EQ(KeyValueStore().getInteger("a") + KeyValueStore().getInteger("b\""), 3);
}

/// Holds the file thread until it is let go, so that what is given meanwhile waits.
class HeldFileThread {
public:
    HeldFileThread() {
        _queue.run(
            [gate = _gate](const base::JobQueue::Abandoned&) {
                std::unique_lock lock(gate->mutex);
                // A release before the job starts is covered too: the flag is then already true
                // and the wait ends at once.
                gate->letGo.wait(lock, [&] { return gate->isLetGo; });
                return 0;
            },
            [](int) {});
    }
    ~HeldFileThread() {
        {
            // Without the lock the flag could change between the job's check and its sleep, and
            // the notification would be lost.
            const std::lock_guard lock(_gate->mutex);
            _gate->isLetGo = true;
        }
        _gate->letGo.notify_all();
    }
    HeldFileThread(const HeldFileThread&) = delete;
    HeldFileThread& operator=(const HeldFileThread&) = delete;

private:
    /// Shared with the job, which may still be waking when this has gone.
    struct Gate {
        std::mutex mutex;
        std::condition_variable letGo;
        bool isLetGo = false;
    };
    std::shared_ptr<Gate> _gate = std::make_shared<Gate>();
    base::JobQueue _queue;
};

TEST(FileSaves, AFileReadsAsLastGivenWhileItsSavesWaitAndTheyReachTheDiskInOrder) {
    const support::TemporaryFolder folder;
    const std::string settings = folder.write("settings", "old");
    const std::string token = folder.path() + "token";
    FileSaves& saves = FileSaves::getInstance();
    std::vector<std::string> delivered;
    {
        HeldFileThread held;
        saves.write(settings, "first", base::FileAccess::Everyone,
                    [&](bool made) { delivered.push_back(made ? "first" : "first failed"); });
        saves.write(token, "kept", base::FileAccess::OwnerOnly);
        // The token is not on the disk yet, so the removal has to stay behind the write that makes
        // it.
        saves.remove(token);
        saves.write(settings, "second", base::FileAccess::Everyone,
                    [&](bool made) { delivered.push_back(made ? "second" : "second failed"); });
        saves.write(folder.path() + "new/folder/song", "notes");

        EXPECT_EQ(base::readFile(settings), "old") << "a save was made on the calling thread";
        EXPECT_EQ(FileUtils::getInstance().read(settings), "second");
        EXPECT_FALSE(saves.exists(token));
        EXPECT_FALSE(FileUtils::getInstance().fileExists(token));
        EXPECT_TRUE(saves.isBusy());
    }
    // The block's end has released the file thread. Once this returns, both callbacks have run,
    // that of the overwritten save included.
    ASSERT_TRUE(saves.finish());
    EXPECT_THAT(delivered, testing::ElementsAre("first", "second"));
    EXPECT_EQ(base::readFile(settings), "second");
    EXPECT_FALSE(base::isFile(token));
    EXPECT_EQ(base::readFile(folder.path() + "new/folder/song"), "notes");
    EXPECT_EQ(saves.waiting(settings), nullptr);
}

}  // namespace
}  // namespace engine
