#include "engine/render/PictureStalls.h"

#include <time.h>

#include <algorithm>
#include <utility>

namespace engine {
namespace {

double thisFrameSeconds = 0;
double longestSeconds = 0;
double cpuSeconds = 0;
std::size_t thisFrameStorageBytes = 0;
std::size_t mostStorageBytes = 0;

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

void PictureStalls::madeStorage(std::size_t bytes) {
    thisFrameStorageBytes += bytes;
}

std::size_t PictureStalls::takeMostStorageBytes() {
    return std::exchange(mostStorageBytes, 0);
}

void PictureStalls::endFrame(bool showsMoreThanACover) {
    const double frameSeconds = std::exchange(thisFrameSeconds, 0);
    const std::size_t frameStorageBytes = std::exchange(thisFrameStorageBytes, 0);
    if (showsMoreThanACover) {
        longestSeconds = std::max(longestSeconds, frameSeconds);
        mostStorageBytes = std::max(mostStorageBytes, frameStorageBytes);
    }
}

double PictureStalls::besideWorkersCpuSeconds() {
    return cpuSeconds;
}

double PictureStalls::takeLongestSeconds() {
    return std::exchange(longestSeconds, 0);
}

}  // namespace engine
