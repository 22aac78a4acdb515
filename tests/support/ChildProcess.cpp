#include "support/ChildProcess.h"

#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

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
    pollfd output{_output, POLLIN, 0};
    std::string line;
    for (char next = 0;
         poll(&output, 1, static_cast<int>(silenceLimit.count())) == 1 && read(_output, &next, 1) == 1;) {
        if (next != '\n') {
            line += next;
        } else if (line.find(part) != std::string::npos) {
            return line;
        } else {
            line.clear();
        }
    }
    return "";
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
