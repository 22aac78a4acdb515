#include "support/ChildProcess.h"

#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <csignal>
#include <stdexcept>
#include <utility>

#include "support/platform/Paths.h"

namespace support {

ChildProcess::ChildProcess(const std::string& program, std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), program.starts_with('/') ? program : programFolder() + program);
    std::vector<char*> words;
    words.reserve(arguments.size() + 1);
    for (std::string& argument : arguments) {
        words.push_back(argument.data());
    }
    words.push_back(nullptr);

    std::array<int, 2> ends{};
    if (pipe(ends.data()) != 0) {
        throw std::runtime_error("no pipe for " + program);
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDERR_FILENO);
    const int error = posix_spawn(&_id, words[0], &actions, nullptr, words.data(), environ);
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
