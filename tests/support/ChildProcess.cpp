#include "support/ChildProcess.h"

#include <gtest/gtest.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <csignal>
#include <cstdlib>
#include <stdexcept>
#include <utility>

#include "base/Files.h"
#include "support/platform/Paths.h"

#if defined(__SANITIZE_THREAD__)
#define SORVANE_THREAD_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(thread_sanitizer)
#define SORVANE_THREAD_SANITIZER 1
#endif
#endif

namespace support {
namespace {

/// A new place for a child's reports, or none when this program is not built with ThreadSanitizer, nor its children.
std::string newReportsPath() {
#ifdef SORVANE_THREAD_SANITIZER
    static std::atomic<int> children = 0;
    return testing::TempDir() + "child-reports-" + std::to_string(getpid()) + "-" + std::to_string(children++);
#else
    return {};
#endif
}

/// This process's environment, with the reports sent to the path.
std::vector<std::string> childEnvironment(const std::string& reportsPath) {
    std::vector<std::string> variables;
    std::string options = "TSAN_OPTIONS=";
    for (char** variable = environ; *variable != nullptr; ++variable) {
        const std::string_view text = *variable;
        if (text.starts_with(options)) {
            options = std::string(text) + ":";
        } else {
            variables.emplace_back(text);
        }
    }
    if (!reportsPath.empty()) {
        variables.push_back(options + "log_path=" + reportsPath);
    } else if (options != "TSAN_OPTIONS=") {
        variables.push_back(options.substr(0, options.size() - 1));
    }
    return variables;
}

}  // namespace

ChildProcess::ChildProcess(const std::string& program, std::vector<std::string> arguments)
    : _program(program), _reportsPath(newReportsPath()) {
    arguments.insert(arguments.begin(), program.starts_with('/') ? program : programFolder() + program);
    std::vector<char*> words;
    words.reserve(arguments.size() + 1);
    for (std::string& argument : arguments) {
        words.push_back(argument.data());
    }
    words.push_back(nullptr);
    std::vector<std::string> environment = childEnvironment(_reportsPath);
    std::vector<char*> variables;
    variables.reserve(environment.size() + 1);
    for (std::string& variable : environment) {
        variables.push_back(variable.data());
    }
    variables.push_back(nullptr);

    std::array<int, 2> ends{};
    if (pipe(ends.data()) != 0) {
        throw std::runtime_error("no pipe for " + program);
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDERR_FILENO);
    const int error = posix_spawn(&_id, words[0], &actions, nullptr, words.data(), variables.data());
    _reportsId = _id;
    posix_spawn_file_actions_destroy(&actions);
    close(ends[1]);
    _output = ends[0];
    if (error != 0) {
        close(_output);
        throw std::runtime_error(program + " cannot be started");
    }
}

ChildProcess::~ChildProcess() {
    end(SIGKILL);
    close(_output);
    failOnReports();
}

void ChildProcess::failOnReports() const {
    if (_reportsPath.empty()) {
        return;
    }
    const std::string path = _reportsPath + "." + std::to_string(_reportsId);
    if (const std::optional<std::string> reports = base::readFile(path)) {
        ADD_FAILURE() << _program << " reported:\n" << *reports;
        unlink(path.c_str());
    }
}

std::string ChildProcess::waitForLine(std::string_view part, std::chrono::milliseconds silenceLimit) const {
    return readLine(part, silenceLimit, std::chrono::steady_clock::time_point::max());
}

std::string ChildProcess::waitForLineWithin(std::string_view part, std::chrono::milliseconds limit) const {
    return readLine(part, limit, std::chrono::steady_clock::now() + limit);
}

std::string ChildProcess::readLine(std::string_view part, std::chrono::milliseconds silenceLimit,
                                   std::chrono::steady_clock::time_point deadline) const {
    pollfd output{_output, POLLIN, 0};
    for (char next = 0; std::chrono::steady_clock::now() < deadline;) {
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        const auto waitMs = static_cast<int>(std::min(silenceLimit, left).count());
        if (poll(&output, 1, waitMs) != 1 || read(_output, &next, 1) != 1) {
            return "";
        }
        if (next != '\n') {
            _line += next;
        } else if (std::string line = std::exchange(_line, {}); line.find(part) != std::string::npos) {
            return line;
        }
    }
    return "";
}

std::optional<int> ChildProcess::exitCodeWithin(std::chrono::milliseconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    pollfd output{_output, POLLIN, 0};
    for (std::array<char, 4096> ignored{};;) {
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0 || poll(&output, 1, static_cast<int>(left.count())) != 1) {
            return std::nullopt;
        }
        if (read(_output, ignored.data(), ignored.size()) <= 0) {
            return end(0);
        }
    }
}

int ChildProcess::end(int signal) {
    int status = 0;
    if (_id > 0) {
        kill(_id, signal);
        waitpid(std::exchange(_id, 0), &status, 0);
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace support
