#pragma once

#include <functional>
#include <string>
#include <vector>

#include "base/Stalls.h"

/// A benchmark is a function that measures and states its figures:
///
///     SORVANE_BENCH(Mixer) {
///         bench::atLeast("mixing speed", kSeconds / bench::bestCpuSeconds(5, mix), 50, "x real time");
///     }
///
/// Each runs in a process of its own, one after another. `sorvane-bench NAME` runs just one.
#define SORVANE_BENCH(name)                                                                \
    static void bench##name();                                                             \
    [[maybe_unused]] static const bool registered##name = bench::add(#name, &bench##name); \
    static void bench##name()

/// Benchmarks that read their figures in one walk of the game, such as the screen tour, so that a full run makes that
/// walk once for them all, in one process. Each states its figures inside `bench::statedBy`:
///
///     SORVANE_BENCH_WALK(Tour, "TourFrames", "TourPictures") {
///         ... walk, measuring for both ...
///         bench::statedBy("TourFrames", [&] { bench::atMost(...); });
///     }
///
/// `sorvane-bench TourFrames` makes the same walk and prints the figures of that benchmark alone.
#define SORVANE_BENCH_WALK(walk, ...)                                                                          \
    static void benchWalk##walk();                                                                             \
    [[maybe_unused]] static const bool registeredWalk##walk = bench::addWalk({__VA_ARGS__}, &benchWalk##walk); \
    static void benchWalk##walk()

namespace bench {

/// Prints a figure beside its limit. A missed limit makes the program exit non-zero.
void atMost(const std::string& what, double value, double limit, const std::string& unit);
void atLeast(const std::string& what, double value, double limit, const std::string& unit);

/// Prints a figure that has no limit of its own.
void note(const std::string& what, double value, const std::string& unit);

/// Processor time used so far by all threads of the process. Unlike wall time it hardly depends on other programs.
double cpuSeconds();

/// The same for the calling thread alone.
double threadCpuMs();

/// Time on the steady clock, in which a thread that waits on another still spends its frame.
double wallMs();

/// The calling thread's own time: the steady clock without the time that the thread was ready to run while others
/// had the processor (`base::onPurposeSeconds`). It counts what the thread worked, slept or waited for, as a frame
/// does, but not what the neighbours cost it, so a maximum of it gives the same verdict on a busy machine. The
/// benchmarks have the software renderer draw on the calling thread, so that its drawing is counted there as well.
double onPurposeMs();

/// The game thread's longest stall in a frame since the last call (`base::Stalls::takeLongest`), in seconds. The
/// longest of all that it returned is kept, with its share of each kind, for `noteStallKinds`.
double takeLongestStall();
/// The same, with its share of each kind.
base::Stalls::Longest takeLongestStallByKind();
/// Notes the share of each kind in the longest stall that `takeLongestStall` returned since the last call, as a ratio
/// to the reference, and forgets it.
void noteStallKinds(double referenceSeconds);

/// The middle one of the values.
double median(std::vector<double> values);

/// The least processor time that `work` took in `rounds` runs.
double bestCpuSeconds(int rounds, const std::function<void()>& work);

/// Stops the compiler from leaving out the work that made a value which nothing reads.
template <class Value>
void keep(const Value& value) {
    asm volatile("" : : "r"(&value) : "memory");
}

/// In a walk that several benchmarks share, the figures that `state` prints belong to that benchmark: they are printed
/// under its name once the walk has ended, and only if it was asked for, as are its missed limits.
void statedBy(const std::string& benchmark, const std::function<void()>& state);

bool add(const char* name, void (*run)());
bool addWalk(const std::vector<std::string>& names, void (*run)());

}  // namespace bench
