#include <algorithm>
#include <cstdlib>
#include <fstream>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "base/Heap.h"
#include "bench/support/Figure.h"
#include "bench/support/ScreenTour.h"
#include "core/Preference.h"
#include "support/Fingers.h"
#include "support/Logins.h"
#include "support/steps/ScoreSteps.h"
#include "support/steps/SongSteps.h"

// The process also holds the server.

namespace {

/// The limits hold for Mesa's software renderer, which keeps its textures in the process's own memory. A graphics card
/// would keep them in its own.
void useSoftwareRenderer() {
    setenv("LIBGL_ALWAYS_SOFTWARE", "1", 1);
}

/// glibc gives the threads heaps of their own, and how much of each of those stays in memory when a play ends, after
/// the freed pages have been given back, moved what the process held by up to six megabytes from one play to the next
/// while the blocks in use grew by a quarter of one over all the plays. With every thread on the one heap, the growth
/// is what the blocks in use and the rest of the process add. Called before any thread starts.
void useOneHeapForAllThreads() {
#if defined(__GLIBC__)
    mallopt(M_ARENA_MAX, 1);
#endif
}

/// A size from the kernel's account of this process.
double megabytes(const std::string& field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(field)) {
            return std::stod(line.substr(field.size())) * 1024 / 1e6;
        }
    }
    throw std::runtime_error("the kernel does not tell " + field);
}

/// As the game's own loop does, so that the driver lets go of each frame.
void draw() {
    engine::Director& director = engine::Director::getInstance();
    director.draw();
    director.present();
}

/// From the free mode through the play and the score, and back.
void playOnce(support::GameDriver& driver, int schemeId) {
    constexpr int kFramesBetweenPictures = 120;
    support::startFreePlay(driver, schemeId);
    support::startSong(driver);
    int frame = 0;
    support::finishSong(driver, 0, [&] {
        if (frame++ % kFramesBetweenPictures == 0) {
            draw();
        }
    });
    support::passScoreScene(driver);
    draw();
    driver.settle();
    draw();
}

}  // namespace

SORVANE_BENCH(MemoryOfPlays) {
    constexpr int kPlays = 20;
    constexpr int kWarmUpPlays = 3;
    constexpr int kHardChart = 63;
    useSoftwareRenderer();
    useOneHeapForAllThreads();
    support::GameDriver driver;
    support::logInAsSamplePlayer(driver);
    driver.game().getPreference()->setGameEffectLevel(Preference::EffectLevel_High);

    std::vector<double> sizes;
    for (int play = 0; play < kPlays; ++play) {
        playOnce(driver, kHardChart);
        // What the process holds, rather than what its heap has freed since it last gave pages back (as the game has it
        // do on leaving a play): the workers and the server's threads free blocks after that.
        base::returnFreedMemory();
        sizes.push_back(megabytes("VmRSS:"));
    }
    const double growth = *std::max_element(sizes.begin() + kWarmUpPlays, sizes.end()) - sizes[kWarmUpPlays - 1];
    bench::atMost("growth in 20 plays in a row, after the third", growth, 5, "MB");
    bench::atMost("their peak", megabytes("VmHWM:"), 400, "MB");
}

SORVANE_BENCH(MemoryOfScreens) {
    useSoftwareRenderer();
    support::GameDriver driver;
    bench::tourScreens(driver, [](const std::string&) { draw(); });
    bench::atMost("the peak of a download, every screen and a play", megabytes("VmHWM:"), 400, "MB");
}
