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

struct Benchmark {
    void (*run)() = nullptr;
    /// The benchmarks whose figures come from the same walk, in the order they are printed; itself alone for most.
    std::vector<std::string> walk;
};

std::map<std::string, Benchmark>& benchmarks() {
    static std::map<std::string, Benchmark> all;
    return all;
}

/// What a benchmark of a shared walk has stated so far.
struct Statement {
    std::string printed;
    bool missed = false;
};

/// While a shared walk runs: the statements of the benchmarks that were asked for, and the one being stated.
std::map<std::string, Statement>* askedStatements = nullptr;
Statement* stating = nullptr;

void print(const std::string& line, bool met) {
    if (stating != nullptr) {
        stating->printed += line;
        stating->missed = stating->missed || !met;
        return;
    }
    std::fputs(line.c_str(), stdout);
    anyLimitMissed = anyLimitMissed || !met;
}

std::string formatted(const char* format, auto... values) {
    std::string line(std::snprintf(nullptr, 0, format, values...) + 1, '\0');
    std::snprintf(line.data(), line.size(), format, values...);
    line.pop_back();
    return line;
}

void state(const std::string& what, double value, const char* relation, double limit, const std::string& unit,
           bool met) {
    print(formatted("  %-66s %9.4g %s %-6g %-18s %s\n", what.c_str(), value, relation, limit, unit.c_str(),
                    met ? "ok" : "MISSED"),
          met);
}

/// Runs the walk of `name`, and prints the figures of the benchmarks in `asked`, each under its name. Returns for each
/// benchmark of the walk, in its order, whether it missed a limit or stopped.
std::vector<bool> runWalk(const Benchmark& benchmark, const std::vector<std::string>& asked) {
    std::map<std::string, Statement> statements;
    for (const std::string& name : asked) {
        statements[name];
    }
    askedStatements = &statements;
    std::string stopped;
    // The game driver reports a step that went wrong by throwing, or as a test failure.
    try {
        benchmark.run();
    } catch (const std::exception& error) {
        stopped = error.what();
    }
    askedStatements = nullptr;
    stating = nullptr;
    const bool failedTest = testing::UnitTest::GetInstance()->Failed();
    std::vector<bool> missed;
    for (const std::string& name : benchmark.walk) {
        const auto found = statements.find(name);
        if (found == statements.end()) {
            missed.push_back(false);
            continue;
        }
        std::printf("%s\n%s", name.c_str(), found->second.printed.c_str());
        if (!stopped.empty()) {
            std::printf("  stopped: %s\n", stopped.c_str());
        }
        missed.push_back(found->second.missed || failedTest || !stopped.empty());
    }
    return missed;
}

int runHere(const std::string& name) {
    const auto found = benchmarks().find(name);
    if (found == benchmarks().end()) {
        std::printf("No benchmark is called %s.\n", name.c_str());
        return 2;
    }
    if (found->second.walk.size() > 1) {
        const std::vector<bool> missed = runWalk(found->second, {name});
        return std::ranges::find(missed, true) != missed.end() ? 1 : 0;
    }
    std::printf("%s\n", name.c_str());
    // The game driver reports a step that went wrong by throwing, or as a test failure.
    try {
        found->second.run();
    } catch (const std::exception& error) {
        std::printf("  stopped: %s\n", error.what());
        return 1;
    }
    return anyLimitMissed || testing::UnitTest::GetInstance()->Failed() ? 1 : 0;
}

/// The names of those of the walk of `benchmark` that missed a limit, each after a space; all of them when the process
/// did not end as it should.
std::string missedInOwnProcess(const Benchmark& benchmark, const std::string& name) {
    std::fflush(stdout);
    const pid_t child = fork();
    if (child == 0) {
        if (benchmark.walk.size() == 1) {
            std::exit(runHere(name));
        }
        // One bit for each benchmark of the walk.
        int status = 0;
        const std::vector<bool> missed = runWalk(benchmark, benchmark.walk);
        for (std::size_t index = 0; index < missed.size(); ++index) {
            status |= missed[index] ? 1 << index : 0;
        }
        std::exit(status);
    }
    int status = 0;
    const bool ended = child > 0 && waitpid(child, &status, 0) == child && WIFEXITED(status);
    const int missedBits = ended ? WEXITSTATUS(status) : -1;
    std::string missed;
    for (std::size_t index = 0; index < benchmark.walk.size(); ++index) {
        const bool thisMissed = benchmark.walk.size() == 1 ? missedBits != 0 : (missedBits & (1 << index)) != 0;
        missed += thisMissed ? " " + benchmark.walk[index] : "";
    }
    return missed;
}

int listAll() {
    std::printf(
        "Usage: sorvane-bench [NAME]\nRuns every benchmark, or only NAME, and prints each figure beside its limit.\n"
        "Exits non-zero when a limit is missed. The benchmarks:\n");
    for (const auto& [name, benchmark] : benchmarks()) {
        std::printf("  %s\n", name.c_str());
    }
    return 0;
}

int runAll() {
    std::string failed;
    for (const auto& [name, benchmark] : benchmarks()) {
        // A shared walk is made once, at the place of the first of its benchmarks.
        if (name == *std::ranges::min_element(benchmark.walk)) {
            failed += missedInOwnProcess(benchmark, name);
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
    print(formatted("  %-66s %9.4g %9s %s\n", what.c_str(), value, "", unit.c_str()), true);
}

void statedBy(const std::string& benchmark, const std::function<void()>& state) {
    if (askedStatements == nullptr) {
        state();
        return;
    }
    // What a benchmark that was not asked for states is dropped.
    Statement unasked;
    stating = askedStatements->contains(benchmark) ? &askedStatements->at(benchmark) : &unasked;
    state();
    stating = nullptr;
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
    return takeLongestStallByKind().seconds;
}

base::Stalls::Longest takeLongestStallByKind() {
    const base::Stalls::Longest longest = base::Stalls::takeLongest();
    longestStall = longest.seconds > longestStall.seconds ? longest : longestStall;
    return longest;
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
    return benchmarks().emplace(name, Benchmark{.run = run, .walk = {name}}).second;
}

bool addWalk(const std::vector<std::string>& names, void (*run)()) {
    bool added = true;
    for (const std::string& name : names) {
        added = benchmarks().emplace(name, Benchmark{.run = run, .walk = names}).second && added;
    }
    return added;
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
