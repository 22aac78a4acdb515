#include "engine/render/PictureStalls.h"

#include <algorithm>
#include <utility>

namespace engine {
namespace {

double thisFrameSeconds = 0;
double longestSeconds = 0;

}  // namespace

PictureStalls::Timer::~Timer() {
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - _start;
    thisFrameSeconds += took.count();
}

void PictureStalls::endFrame(bool showsMoreThanACover) {
    const double frameSeconds = std::exchange(thisFrameSeconds, 0);
    if (showsMoreThanACover) {
        longestSeconds = std::max(longestSeconds, frameSeconds);
    }
}

double PictureStalls::takeLongestSeconds() {
    return std::exchange(longestSeconds, 0);
}

}  // namespace engine
