#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "base/Files.h"
#include "base/JobQueue.h"

namespace engine {

/// The files that the game rewrites as it runs, such as the settings, the account's token and songs. A write ends
/// with a sync to the disk, which can take longer than a frame, so each runs on a thread of the saves' own
/// (`base::JobQueue`), in the order given, and safely: a kill leaves the file as it was or as written, never in part.
/// Until a write has been made, the file reads as what was last given for it, here and through `FileUtils`.
///
/// For the game's thread alone.
class FileSaves {
public:
    /// Whether the write or removal was made; called in order, at a later frame's timers or at `finish`.
    using Done = std::function<void(bool made)>;

    /// Never destroyed: what it has not written when the program ends is written by `finish`.
    static FileSaves& getInstance();

    /// Makes the folders on the way.
    void write(const std::string& path, std::string bytes, base::FileAccess access = base::FileAccess::Everyone,
               Done done = {});
    void remove(const std::string& path, Done done = {});

    /// What the file will hold once the writes given so far are made: nothing for a file to be removed. Nothing at
    /// all when no write or removal of it is waiting, and the file on the disk is what counts.
    const std::optional<std::string>* waiting(const std::string& path) const;
    /// The bytes that the file holds, or will once the writes given so far are made.
    std::optional<std::string> read(const std::string& path) const;
    bool exists(const std::string& path) const;

    /// Whether a write or removal has not been delivered yet.
    bool isBusy() const { return _jobs.isBusy(); }
    /// Blocks until every write given has been made and delivered, for the end of the program. False when the time
    /// ran out first.
    bool finish(std::chrono::milliseconds limit = std::chrono::seconds(10));

private:
    struct Waiting {
        std::optional<std::string> bytes;
        /// Writes and removals of the file given and not yet delivered.
        int count = 0;
    };

    void give(const std::string& path, std::optional<std::string> bytes, base::FileAccess access, Done done);
    void deliverEachFrame();

    /// On a thread of their own, so that a save never waits behind a long job of the file thread's.
    base::JobQueue _jobs{base::JobQueue::secondThread()};
    std::map<std::string, Waiting> _waiting;
};

}  // namespace engine
