#include "bench/support/Figure.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <exception>
#include <limits>
#include <map>

#include "base/Stalls.h"

namespace bench {
namespace {

bool anyLimitMissed = false;
base::Stalls::Longest longestStall;

std::map<std::string, void (*)()>& benchmarks() {
    static std::map<std::string, void (*)()> all;
    return all;
}

void state(const std::string& what, double value, const char* relation, double limit, const std::string& unit,
           bool met) {
    std::printf("  %-66s %9.4g %s %-6g %-18s %s\n", what.c_str(), value, relation, limit, unit.c_str(),
                met ? "ok" : "MISSED");
    anyLimitMissed = anyLimitMissed || !met;
}

int runHere(const std::string& name) {
    const auto found = benchmarks().find(name);
    if (found == benchmarks().end()) {
        std::printf("No benchmark is called %s.\n", name.c_str());
        return 2;
    }
    std::printf("%s\n", name.c_str());
    // The game driver reports a step that went wrong by throwing, or as a test failure.
    try {
        found->second();
    } catch (const std::exception& error) {
        std::printf("  stopped: %s\n", error.what());
        return 1;
    }
    return anyLimitMissed || testing::UnitTest::GetInstance()->Failed() ? 1 : 0;
}

bool passesInOwnProcess(const std::string& name) {
    const pid_t child = fork();
    if (child == 0) {
        std::exit(runHere(name));
    }
    int status = 1;
    return child > 0 && waitpid(child, &status, 0) == child && status == 0;
}

int listAll() {
    std::printf(
        "Usage: sorvane-bench [NAME]\nRuns every benchmark, or only NAME, and prints each figure beside its limit.\n"
        "Exits non-zero when a limit is missed. The benchmarks:\n");
    for (const auto& [name, run] : benchmarks()) {
        std::printf("  %s\n", name.c_str());
    }
    return 0;
}

int runAll() {
    std::string failed;
    for (const auto& [name, run] : benchmarks()) {
        if (!passesInOwnProcess(name)) {
            failed += " " + name;
        }
    }
    std::printf("%s%s\n", failed.empty() ? "Every limit is met." : "Missed:", failed.c_str());
    return failed.empty() ? 0 : 1;
}

}  // namespace

void atMost(const std::string& what, double value, double limit, const std::string& unit) {
    state(what, value, "<=", limit, unit, value <= limit);
}

void atLeast(const std::string& what, double value, double limit, const std::string& unit) {
    state(what, value, ">=", limit, unit, value >= limit);
}

void note(const std::string& what, double value, const std::string& unit) {
    std::printf("  %-66s %9.4g %9s %s\n", what.c_str(), value, "", unit.c_str());
}

double cpuSeconds() {
    return static_cast<double>(std::clock()) / CLOCKS_PER_SEC;
}

double threadCpuMs() {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

double wallMs() {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

double onPurposeMs() {
    return base::onPurposeSeconds() * 1000;
}

double takeLongestStall() {
    const base::Stalls::Longest longest = base::Stalls::takeLongest();
    longestStall = longest.seconds > longestStall.seconds ? longest : longestStall;
    return longest.seconds;
}

void noteStallKinds(double referenceSeconds) {
    for (std::size_t kind = 0; kind < base::Stalls::kKindCount; ++kind) {
        if (longestStall.secondsByKind[kind] > 0) {
            note(std::string("  of which ") + std::string(base::Stalls::nameOf(static_cast<base::Stalls::Kind>(kind))),
                 longestStall.secondsByKind[kind] / referenceSeconds, "x the reference frame");
        }
    }
    longestStall = {};
}

double median(std::vector<double> values) {
    const auto middle = values.begin() + std::ssize(values) / 2;
    std::ranges::nth_element(values, middle);
    return *middle;
}

double bestCpuSeconds(int rounds, const std::function<void()>& work) {
    double best = std::numeric_limits<double>::infinity();
    for (int round = 0; round < rounds; ++round) {
        const double start = cpuSeconds();
        work();
        best = std::min(best, cpuSeconds() - start);
    }
    return best;
}

bool add(const char* name, void (*run)()) {
    return benchmarks().emplace(name, run).second;
}

}  // namespace bench

int main(int argc, char** argv) {
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    // The software renderer rasterises on the thread that draws, rather than on threads of its own, so that a frame's
    // drawing is that thread's time, as the reference frame's is.
    setenv("LP_NUM_THREADS", "0", 1);
    if (argc > 1) {
        const std::string name = argv[1];
        return name == "--help" || name == "-h" ? bench::listAll() : bench::runHere(name);
    }
    return bench::runAll();
}
