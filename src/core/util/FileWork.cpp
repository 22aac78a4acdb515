/*
 * Hands finished jobs to their callbacks from a scheduler timer, which removes itself once the
 * queue is no longer busy.
 */
#include "core/util/FileWork.h"

#include "engine/Director.h"
#include "engine/Scheduler.h"

namespace {

constexpr const char* kTimerName = "deliver file work";

engine::Scheduler& scheduler() {
    return engine::Director::getInstance().getScheduler();
}

}  // namespace

FileWork::~FileWork() {
    // The timer's callback holds `this`, so it must not outlast the object.
    scheduler().unscheduleAll(this);
}

void FileWork::deliverEachFrame() {
    scheduler().schedule(this, kTimerName, [this](float) {
        _jobs.deliver();
        if (!_jobs.isBusy()) {
            scheduler().unschedule(this, kTimerName);
        }
    });
}
