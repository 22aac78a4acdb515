#include <CLI/CLI.hpp>
#include <malloc.h>
#include <sys/resource.h>

#include <algorithm>
#include <csignal>
#include <cstdio>

#include "base/Files.h"
#include "server/Server.h"

namespace {

/// Where the game's shipped "Config/HttpLocation.json" looks for a server.
constexpr int kUsualPort = 8642;
/// A socket for each connection that runs or waits, and some to spare: more than the usual soft limit of 1,024.
constexpr rlim_t kOpenFilesWanted = 4096;

/// Blocks the signals that end the server. The threads started later inherit this, so only `sigwait` sees them.
sigset_t blockEndSignals() {
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    return signals;
}

/// The allocator would give each of up to eight threads a core a pool of its own, which keeps what the thread freed
/// for it alone: a crowd of connections that has gone, each of whose threads served a request, would leave the
/// server holding tens of megabytes. The threads mostly wait for their clients, so a few pools are enough.
constexpr int kMemoryPools = 4;

void allowOpenFiles() {
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) == 0 && limit.rlim_cur < kOpenFilesWanted) {
        limit.rlim_cur = std::min(kOpenFilesWanted, limit.rlim_max);
        setrlimit(RLIMIT_NOFILE, &limit);
    }
}

}  // namespace

int main(int argc, char** argv) {
    server::Options options;
    options.port = kUsualPort;
    CLI::App app("Sorvane's game server, account service and resource server, on loopback");
    app.add_option("--content", options.contentFolder, "The packed files to serve")->required();
    app.add_option("--data", options.dataFolder, "Where the players are kept")->required();
    app.add_option("--port", options.port, "0 picks a free port")->capture_default_str()->check(CLI::Range(0, 65535));
    app.add_option("--settings", options.settingsFile, "The deployment settings; by default those of the packed app");
    CLI11_PARSE(app, argc, argv);
    if (options.settingsFile.empty()) {
        options.settingsFile = base::withTrailingSlash(options.contentFolder) + "../app/Config/deployment.conf";
    }

    mallopt(M_ARENA_MAX, kMemoryPools);
    allowOpenFiles();
    const sigset_t endSignals = blockEndSignals();
    try {
        const server::Server server(options);
        std::printf("listening on %s\n", server.address().c_str());
        std::fflush(stdout);
        int received = 0;
        sigwait(&endSignals, &received);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "sorvane-server cannot start: %s\n", error.what());
        return 1;
    }
    return 0;
}
