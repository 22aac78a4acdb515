#pragma once

#include <utility>

#include "base/JobQueue.h"

/// Hashing, writing and unpacking of files, which would hold a frame up for too long. The jobs run one after the other
/// on a thread of their own, and their results come back, in order, at the timers of a later frame. Work that has not
/// been delivered when this goes is abandoned.
class FileWork {
public:
    FileWork() = default;
    ~FileWork();
    FileWork(const FileWork&) = delete;
    FileWork& operator=(const FileWork&) = delete;

    /// `work` gets a flag that is raised once nobody waits for it; see `base::JobQueue` for what it may hold.
    template <class Work, class Done>
    void run(Work work, Done done) {
        _jobs.run(std::move(work), std::move(done));
        deliverEachFrame();
    }

private:
    void deliverEachFrame();

    base::JobQueue _jobs;
};
