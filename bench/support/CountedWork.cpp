#include "bench/support/CountedWork.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <valgrind/callgrind.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string_view>

#include "support/platform/Paths.h"

namespace bench {
namespace {

/// Set in the child's environment, so that a benchmark run under another tool of valgrind is not taken for it.
constexpr const char* kChildMark = "SORVANE_BENCH_COUNTING";
/// Between a tally's name and its count of stretches in the reason that callgrind writes into the tally's file.
constexpr char kStretchesMark = '|';

bool isCountingChild() {
    return RUNNING_ON_VALGRIND != 0 && std::getenv(kChildMark) != nullptr;
}

std::string value(const std::string& line, const std::string& key) {
    return line.starts_with(key) ? line.substr(key.size()) : std::string();
}

/// Callgrind writes each tally to a file of its own, numbered from 1.
std::vector<WorkTally> readTallies(const std::string& stem) {
    std::vector<WorkTally> tallies;
    for (int number = 1;; ++number) {
        std::ifstream file(stem + "." + std::to_string(number));
        if (!file) {
            return tallies;
        }
        WorkTally& tally = tallies.emplace_back();
        for (std::string line; std::getline(file, line);) {
            if (const std::string reason = value(line, "desc: Trigger: Client Request: "); !reason.empty()) {
                const std::size_t mark = reason.rfind(kStretchesMark);
                tally.name = reason.substr(0, mark);
                tally.stretches = std::stoi(reason.substr(mark + 1));
            } else if (const std::string total = value(line, "totals: "); !total.empty()) {
                tally.instructions = std::stod(total);
            }
        }
    }
}

/// The program's file. Once a new build has replaced it the link names the old one as deleted, and the new one runs.
std::string programFile() {
    constexpr std::string_view kReplaced = " (deleted)";
    std::string path = std::filesystem::read_symlink("/proc/self/exe").string();
    return path.ends_with(kReplaced) ? path.substr(0, path.size() - kReplaced.size()) : path;
}

int runChild(const std::string& benchmark, const std::string& stem) {
    std::vector<std::string> words{"valgrind", "--tool=callgrind", "--quiet",
                                   // Only the stretches that are counted are slowed by the instrumentation.
                                   "--instr-atstart=no", "--collect-atstart=no", "--dump-line=no",
                                   "--callgrind-out-file=" + stem, programFile(), benchmark};
    std::vector<std::string> environment{std::string(kChildMark) + "=1"};
    for (char** entry = environ; *entry != nullptr; ++entry) {
        environment.emplace_back(*entry);
    }
    const auto pointers = [](std::vector<std::string>& strings) {
        std::vector<char*> result;
        for (std::string& string : strings) {
            result.push_back(string.data());
        }
        result.push_back(nullptr);
        return result;
    };
    // What the child prints, its benchmark's heading and the game's log, goes where this process's log goes.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, STDERR_FILENO, STDOUT_FILENO);
    pid_t child = 0;
    const int error =
        posix_spawnp(&child, "valgrind", &actions, nullptr, pointers(words).data(), pointers(environment).data());
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) {
        throw std::runtime_error("valgrind cannot be started; the scripts install it");
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace

void WorkCounter::count(const std::function<void()>& work) {
    if (!_isInstrumenting) {
        CALLGRIND_START_INSTRUMENTATION;
        _isInstrumenting = true;
    }
    CALLGRIND_TOGGLE_COLLECT;
    work();
    CALLGRIND_TOGGLE_COLLECT;
    ++_stretches;
}

void WorkCounter::tally(const std::string& name) {
    const std::string reason = name + kStretchesMark + std::to_string(_stretches);
    CALLGRIND_DUMP_STATS_AT(reason.c_str());
    // What runs until the next stretch, such as the start of the next play, then runs at a fraction of the speed.
    CALLGRIND_STOP_INSTRUMENTATION;
    _isInstrumenting = false;
    _stretches = 0;
}

std::vector<WorkTally> countWork(const std::string& benchmark, const std::function<void(WorkCounter&)>& work) {
    if (isCountingChild()) {
        WorkCounter counter;
        work(counter);
        std::exit(0);
    }
    const support::TemporaryFolder folder;
    const std::string stem = folder.path() + "counts";
    if (const int exitCode = runChild(benchmark, stem); exitCode != 0) {
        throw std::runtime_error("the count under callgrind ended with " + std::to_string(exitCode));
    }
    return readTallies(stem);
}

}  // namespace bench
