/*
 * Queues file writes and removals as jobs and remembers, per path, the latest content given until
 * the last job for that path is delivered. Reads look there first and go to the disk only when
 * nothing is waiting. A timer delivers finished jobs each frame and takes itself off once the
 * queue is idle; finish does the same while blocking. The waiting map is touched only on the
 * calling and delivering side, never inside a job.
 */
#include "engine/files/FileSaves.h"

#include <unistd.h>

#include <cerrno>

#include "base/Log.h"
#include "engine/Director.h"
#include "engine/Ref.h"
#include "engine/Scheduler.h"

namespace engine {
namespace {

constexpr const char* kTimerName = "deliver saved files";

}  // namespace

FileSaves& FileSaves::getInstance() {
    return immortal<FileSaves>();
}

void FileSaves::write(const std::string& path, std::string bytes, base::FileAccess access, Done done) {
    give(path, std::move(bytes), access, std::move(done));
}

void FileSaves::remove(const std::string& path, Done done) {
    give(path, std::nullopt, base::FileAccess::Everyone, std::move(done));
}

void FileSaves::give(const std::string& path, std::optional<std::string> bytes, base::FileAccess access, Done done) {
    Waiting& waiting = _waiting[path];
    // Readers get a copy, because the bytes themselves move into the job below.
    waiting.bytes = bytes;
    // Two quick writes of one path share this entry. It must last until both are delivered, or
    // reads would fall back to the disk too early.
    ++waiting.count;
    // Every write is made, however soon nobody waits for it: the flag of abandoned jobs is not looked at.
    auto work = [path, bytes = std::move(bytes), access](const base::JobQueue::Abandoned&) {
        if (bytes) {
            // A bare file name, or a file directly below "/", has no folder to make.
            const std::size_t separator = path.find_last_of('/');
            const bool hasFolder =
                separator == std::string::npos || separator == 0 || base::makeFolders(path.substr(0, separator));
            return hasFolder && base::writeFileSafely(path, *bytes, access);
        }
        // A file that is already missing counts as removed.
        return ::unlink(path.c_str()) == 0 || errno == ENOENT;
    };
    _jobs.run(std::move(work), [this, path, done = std::move(done)](bool made) {
        // The entry is settled before the callback runs, so the callback may read or write the
        // same path again. After a failed last write, reads return to what the disk holds.
        const auto found = _waiting.find(path);
        if (found != _waiting.end() && --found->second.count == 0) {
            _waiting.erase(found);
        }
        if (!made) {
            base::log("cannot save %s", path.c_str());
        }
        if (done) {
            done(made);
        }
    });
    deliverEachFrame();
}

const std::optional<std::string>* FileSaves::waiting(const std::string& path) const {
    const auto found = _waiting.find(path);
    // The pointer leads into the map and is good only until the path's last job is delivered.
    return found != _waiting.end() ? &found->second.bytes : nullptr;
}

std::optional<std::string> FileSaves::read(const std::string& path) const {
    const std::optional<std::string>* bytes = waiting(path);
    return bytes ? *bytes : base::readFile(path);
}

bool FileSaves::exists(const std::string& path) const {
    const std::optional<std::string>* bytes = waiting(path);
    return bytes ? bytes->has_value() : base::isFile(path);
}

bool FileSaves::finish(std::chrono::milliseconds limit) {
    if (isBusy()) {
        base::JobQueue::waitForAll(limit);
        _jobs.deliver();
    }
    // Still busy means that time ran out, or that a callback just delivered has given a new write.
    if (isBusy()) {
        return false;
    }
    Director::getInstance().getScheduler().unschedule(this, kTimerName);
    return true;
}

void FileSaves::deliverEachFrame() {
    Scheduler& scheduler = Director::getInstance().getScheduler();
    scheduler.schedule(this, kTimerName, [this](float) {
        _jobs.deliver();
        if (!isBusy()) {
            Director::getInstance().getScheduler().unschedule(this, kTimerName);
        }
    });
}

}  // namespace engine
