/*
 * Adds up the processor time of the timers that ask for it. The clock is the calling thread's own,
 * so a timer must end on the thread that made it, and the total, which has no lock, belongs to one
 * thread.
 */
#include "engine/render/PictureStalls.h"

#include <time.h>

namespace engine {
namespace {

double cpuSeconds = 0;

double threadCpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

}  // namespace

PictureStalls::Timer::Timer(Kind kind) : _startCpuSeconds(kind == Kind::BesideWorkers ? threadCpuSeconds() : -1) {}

PictureStalls::Timer::~Timer() {
    if (_startCpuSeconds >= 0) {
        cpuSeconds += threadCpuSeconds() - _startCpuSeconds;
    }
}

double PictureStalls::besideWorkersCpuSeconds() {
    return cpuSeconds;
}

}  // namespace engine
