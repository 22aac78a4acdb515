#include "engine/render/PictureStalls.h"

#include <time.h>

#include <algorithm>
#include <utility>

namespace engine {
namespace {

double thisFrameSeconds = 0;
double longestSeconds = 0;
double cpuSeconds = 0;

double threadCpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

}  // namespace

PictureStalls::Timer::Timer(Kind kind)
    : _start(std::chrono::steady_clock::now()),
      _startCpuSeconds(kind == Kind::BesideWorkers ? threadCpuSeconds() : -1) {}

PictureStalls::Timer::~Timer() {
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - _start;
    thisFrameSeconds += took.count();
    if (_startCpuSeconds >= 0) {
        cpuSeconds += threadCpuSeconds() - _startCpuSeconds;
    }
}

void PictureStalls::endFrame(bool showsMoreThanACover) {
    const double frameSeconds = std::exchange(thisFrameSeconds, 0);
    if (showsMoreThanACover) {
        longestSeconds = std::max(longestSeconds, frameSeconds);
    }
}

double PictureStalls::besideWorkersCpuSeconds() {
    return cpuSeconds;
}

double PictureStalls::takeLongestSeconds() {
    return std::exchange(longestSeconds, 0);
}

}  // namespace engine
