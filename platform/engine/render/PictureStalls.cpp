#include "engine/render/PictureStalls.h"

#include <time.h>

#include <algorithm>
#include <utility>

namespace engine {
namespace {

double cpuSeconds = 0;
std::size_t thisFrameStorageBytes = 0;
std::size_t mostStorageBytes = 0;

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

void PictureStalls::madeStorage(std::size_t bytes) {
    thisFrameStorageBytes += bytes;
}

std::size_t PictureStalls::takeMostStorageBytes() {
    return std::exchange(mostStorageBytes, 0);
}

void PictureStalls::endFrame(bool showsMoreThanACover) {
    const std::size_t frameStorageBytes = std::exchange(thisFrameStorageBytes, 0);
    if (showsMoreThanACover) {
        mostStorageBytes = std::max(mostStorageBytes, frameStorageBytes);
    }
}

double PictureStalls::besideWorkersCpuSeconds() {
    return cpuSeconds;
}

}  // namespace engine
