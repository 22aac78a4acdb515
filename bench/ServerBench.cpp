#include <httplib.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <fstream>
#include <latch>
#include <limits>
#include <list>
#include <sstream>
#include <thread>

#include "base/DeploymentSettings.h"
#include "base/Files.h"
#include "bench/support/Figure.h"
#include "bench/support/SlowClients.h"
#include "core/util/codec/Xxtea.h"
#include "model/UserRecords.h"
#include "net/json/RecordUtil.h"
#include "server/Server.h"
#include "support/ChildProcess.h"
#include "support/CompressedBodies.h"
#include "support/HalfSentRequest.h"
#include "support/LocalServer.h"

// Every request goes to a server of this process on loopback.

namespace {

constexpr int kReads = 300;
constexpr int kPasswordClients = 6;
constexpr int kBurst = 200;
constexpr int kHalfSent = 60;
constexpr auto kMostTimeLoggingIn = std::chrono::seconds(60);
/// Slow clients from one address, and how long the reads from another go on beside them.
constexpr int kSlowClients = 1000;
constexpr auto kTimeBesideSlowClients = std::chrono::seconds(12);
/// A read that takes longer than this counts as unanswered, so that the figures end in bounded time.
constexpr auto kMostReadTime = std::chrono::seconds(5);
constexpr auto kMostRecoveryTime = std::chrono::seconds(10);
/// What the server's memory may be above its figure before the slow clients, once they have gone.
constexpr double kUsualMemorySlackMb = 10;
/// Idle connections from each of four addresses, as many as one address may have running and waiting, and how long
/// the reads from a fifth go on beside them.
constexpr int kIdleClients = 576;
constexpr auto kTimeBesideIdleClients = std::chrono::seconds(12);
/// Requests whose heads are a megabyte of tiny header lines, from four addresses at once.
constexpr int kHugeHeads = 256;
constexpr std::size_t kHugeHeadBytes = std::size_t{1024} * 1024;
constexpr auto kMostMemoryReturnTime = std::chrono::seconds(10);
/// Requests whose bodies are a megabyte of gzip, which inflates to about a gigabyte of zeros, from four addresses.
constexpr int kCompressedBodies = 64;
constexpr std::size_t kZerosBytes = std::size_t{1024} * 1024 * 1024;
/// How long the reads go on beside crowds of slow clients that came one address after another.
constexpr auto kTimeBesideCrowds = std::chrono::seconds(15);

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double percentile(std::vector<double> values, double fraction) {
    std::sort(values.begin(), values.end());
    return values[static_cast<std::size_t>(fraction * static_cast<double>(values.size() - 1))];
}

/// A player's client that speaks to the server as the game does.
class Player {
public:
    /// `from` is the loopback address that its connections come from; empty for any.
    Player(const std::string& address, const std::string& name, std::string from = {})
        : _address(address), _from(std::move(from)) {
        const std::string body = R"({"deviceCode" : "phone-of-)" + name + R"(", "nickname" : ")" + name + R"("})";
        httplib::Client client = connect();
        const auto reply = client.Post("/game/user/device/register?osId=0&version=1",
                                       xxtea::encrypt(body, setting("body_key")), "application/json");
        if (!isOk(reply, "RGAME-STATUS")) {
            throw std::runtime_error("cannot register " + name);
        }
        _token =
            RecordUtil::fromJSON<model::UserInfo>(xxtea::decrypt(reply->body, setting("body_key")).value()).getToken();
    }

    /// A read that every screen of the hub makes; false when it is not answered.
    bool tryReadMail() const {
        httplib::Client client = connect();
        client.set_tcp_nodelay(true);
        return isOk(client.Get("/game/user/emails?osId=0&version=1", {{"token", _token}}), "RGAME-STATUS");
    }

    /// Asks the account service for a token with a password, as the login screen does; false when it is refused.
    bool logInWithPassword() const {
        httplib::Client client(_address);
        const std::string path =
            "/account/oauth/token?app_key=" + setting("app_key") + "&app_secret=" + setting("app_secret");
        const std::string body = std::string(R"({"account" : ")") + support::kSampleAccount + R"(", "password" : ")" +
                                 support::kSamplePassword + R"("})";
        return isOk(client.Post(path, body, "application/json"), "TOLMEK_STATUS");
    }

    /// The milliseconds of each read, one after another; endless for one that went unanswered.
    std::vector<double> timeReads(int count) const {
        std::vector<double> times;
        for (int read = 0; read < count; ++read) {
            const auto start = Clock::now();
            const bool isAnswered = tryReadMail();
            times.push_back(isAnswered ? msSince(start) : std::numeric_limits<double>::infinity());
        }
        return times;
    }

private:
    httplib::Client connect() const {
        httplib::Client client(_address);
        client.set_connection_timeout(kMostReadTime);
        client.set_read_timeout(kMostReadTime);
        if (!_from.empty()) {
            client.set_socket_options([from = _from](socket_t socket) {
                sockaddr_in local{};
                local.sin_family = AF_INET;
                inet_pton(AF_INET, from.c_str(), &local.sin_addr);
                bind(socket, reinterpret_cast<const sockaddr*>(&local), sizeof local);
            });
        }
        return client;
    }

    static std::string setting(const std::string& name) {
        static const base::DeploymentSettings settings(
            base::readFile(support::appContentFolder() + "Config/deployment.conf").value());
        return settings.get(name);
    }

    static bool isOk(const httplib::Result& reply, const char* statusHeader) {
        return reply && reply->status == 200 && reply->get_header_value(statusHeader) == "0";
    }

    std::string _address;
    std::string _from;
    std::string _token;
};

/// The real server with the password cost of a deployment.
class BenchServer {
public:
    BenchServer()
        : _server({.contentFolder = support::servedContentFolder(),
                   .settingsFile = support::appContentFolder() + "Config/deployment.conf",
                   .dataFolder = _data.path(),
                   .passwordCost = server::PasswordCost::Interactive}) {}

    std::string address() const { return _server.address(); }

private:
    support::TemporaryFolder _data;
    server::Server _server;
};

void readsWhilePasswordsAreChecked(const Player& reader, const Player& loggingIn) {
    const double aloneMs = percentile(reader.timeReads(kReads), 0.99);
    std::atomic<bool> isDone = false;
    std::atomic<int> logins = 0;
    std::atomic<int> refused = 0;
    const auto start = Clock::now();
    std::vector<std::jthread> clients;
    for (int client = 0; client < kPasswordClients; ++client) {
        clients.emplace_back([&] {
            while (!isDone && Clock::now() - start < kMostTimeLoggingIn) {
                ++(loggingIn.logInWithPassword() ? logins : refused);
            }
        });
    }
    std::vector<double> times;
    while (static_cast<int>(times.size()) < kReads && Clock::now() - start < kMostTimeLoggingIn) {
        times.push_back(reader.timeReads(1).front());
    }
    const double seconds = msSince(start) / 1000;
    isDone = true;
    clients.clear();
    const double duringMs = percentile(times, 0.99);
    bench::note("a read's 99th percentile alone", aloneMs, "ms");
    bench::note("the same while 6 clients log in with passwords", duringMs, "ms");
    bench::note("password logins meanwhile", logins / seconds, "a second");
    bench::atMost("password logins refused meanwhile", refused, 0, "");
    // On a quick machine a read alone takes so little that scheduling noise alone would multiply it.
    bench::atMost("reads while 6 clients log in with passwords, 99th percentile", duringMs / std::max(aloneMs, 4.0), 5,
                  "x alone (4 ms least)");
}

/// The list of files that the game fetches first, which the server answers without the players' data.
bool fetchFileList(const std::string& address) {
    httplib::Client client(address);
    const auto reply = client.Get("/files/1/DownLoadFile.json");
    return reply && reply->status == 200;
}

void burstOfConnections(const std::string& address) {
    const auto serialStart = Clock::now();
    for (int fetch = 0; fetch < kBurst; ++fetch) {
        fetchFileList(address);
    }
    const double serialMs = msSince(serialStart);
    std::latch ready(kBurst + 1);
    std::vector<double> times(kBurst);
    std::atomic<int> unanswered = 0;
    Clock::time_point start;
    {
        std::vector<std::jthread> clients;
        for (int client = 0; client < kBurst; ++client) {
            clients.emplace_back([&, client] {
                ready.arrive_and_wait();
                unanswered += fetchFileList(address) ? 0 : 1;
                times[client] = msSince(start);
            });
        }
        start = Clock::now();
        ready.arrive_and_wait();
    }
    const double slowestMs = *std::max_element(times.begin(), times.end());
    bench::note("200 file requests one after another", serialMs, "ms");
    bench::note("the slowest answer of 200 file requests at once", slowestMs, "ms");
    bench::atMost("file requests of the 200 at once that went unanswered", unanswered, 0, "");
    // A client whose connection the server had no room for tries again a second later.
    bench::atMost("the slowest of 200 file requests at once", slowestMs / std::max(serialMs, 100.0), 3,
                  "x 200 in a row (100 ms least)");
}

void readsBesideHalfSentRequests(const std::string& address, const Player& reader) {
    const double aloneMs = percentile(reader.timeReads(kReads / 10), 1);
    std::list<support::HalfSentRequest> stalled;
    for (int connection = 0; connection < kHalfSent; ++connection) {
        stalled.emplace_back(address);
    }
    // Lets the server take them all up before the reads.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    const double besideMs = percentile(reader.timeReads(kReads / 10), 1);
    bench::note("the slowest of 30 reads alone", aloneMs, "ms");
    bench::atMost("the slowest of 30 reads beside 60 half-sent requests", besideMs, 500, "ms");
}

/// The real program, so that its memory is its own, with the password cost of a deployment.
class ServerProgram {
public:
    ServerProgram()
        : _process("sorvane-server",
                   {"--content", support::servedContentFolder(), "--data", _data.path(), "--port", "0"}),
          _address(addressIn(_process.waitForLine("listening on"))) {
        if (_address.empty()) {
            throw std::runtime_error("sorvane-server did not start");
        }
    }

    const std::string& address() const { return _address; }

    double residentMb() const {
        std::ifstream status("/proc/" + std::to_string(_process.id()) + "/status");
        for (std::string line; std::getline(status, line);) {
            if (line.starts_with("VmRSS:")) {
                return std::stod(line.substr(line.find_first_not_of(' ', 6))) / 1024;
            }
        }
        return std::numeric_limits<double>::infinity();
    }

private:
    static std::string addressIn(const std::string& line) {
        return line.empty() ? line : line.substr(line.rfind(' ') + 1);
    }

    support::TemporaryFolder _data;
    support::ChildProcess _process;
    std::string _address;
};

/// The kernel's memory for all TCP sockets, from "TCP: ... mem N", in pages.
double kernelTcpMb() {
    std::ifstream sockstat("/proc/net/sockstat");
    for (std::string line; std::getline(sockstat, line);) {
        const std::size_t mem = line.starts_with("TCP:") ? line.find(" mem ") : std::string::npos;
        if (mem != std::string::npos) {
            return std::stod(line.substr(mem + 5)) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024 * 1024);
        }
    }
    return std::numeric_limits<double>::infinity();
}

/// What the kernel has queued to send and to be read on the connections to or from a port, in bytes: unlike the
/// figure above, it leaves out the sockets of other programs on this machine.
double queuedOnPortMb(int port) {
    std::ifstream table("/proc/net/tcp");
    std::string line;
    std::getline(table, line);
    double bytes = 0;
    // "sl local_address rem_address st tx_queue:rx_queue ...", with addresses as hexadecimal "ADDR:PORT".
    while (std::getline(table, line)) {
        std::istringstream fields(line);
        std::string slot;
        std::string local;
        std::string remote;
        std::string state;
        std::string queues;
        fields >> slot >> local >> remote >> state >> queues;
        const auto portOf = [](const std::string& address) {
            return std::stoi(address.substr(address.find(':') + 1), nullptr, 16);
        };
        if (queues.find(':') != std::string::npos && (portOf(local) == port || portOf(remote) == port)) {
            bytes += static_cast<double>(std::stoul(queues.substr(0, queues.find(':')), nullptr, 16) +
                                         std::stoul(queues.substr(queues.find(':') + 1), nullptr, 16));
        }
    }
    return bytes / (1024 * 1024);
}

/// Each slow client holds a socket here, and the server one there.
void allowOpenFiles(rlim_t count) {
    rlimit limit{};
    getrlimit(RLIMIT_NOFILE, &limit);
    if (limit.rlim_cur < count) {
        limit.rlim_cur = std::min(count, limit.rlim_max);
        setrlimit(RLIMIT_NOFILE, &limit);
    }
}

/// A client that sends one byte of a head every 1.9 s; the head is longer than it can send meanwhile.
bench::Crawl slowSender() {
    return {.request = "GET /files/1/DownLoadFile.json HTTP/1.1\r\nHost: 127.0.0.1\r\nX-Slow: " + std::string(200, 'a'),
            .gap = std::chrono::milliseconds(1900),
            .sentEachGap = 1};
}

/// A client that asks for the largest download and reads 512 bytes of it a second.
bench::Crawl slowReader() {
    const std::string request = "GET /files/1/flash.zip HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";
    return {.request = request, .sentAtOnce = request.size(), .gap = std::chrono::seconds(1), .readEachGap = 512};
}

/// A client that takes the largest download at about 12 KB a second, above the least rate that the server allows, with
/// a receive buffer so small that the kernel keeps little more of it than it has read.
bench::Crawl steadySlowReader() {
    const std::string request = "GET /files/1/flash.zip HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";
    return {.request = request,
            .sentAtOnce = request.size(),
            .gap = std::chrono::milliseconds(250),
            .readEachGap = 3072,
            .receiveBufferBytes = 4096};
}

/// Reads from a new address and from one that holds 3 slow readers of its own, while crowds of slow clients from
/// other addresses come one address after another, each as many as it may run, and keep their connections.
void readsBesideCrowdsThatCameInTurn(const ServerProgram& server, const std::string& what, int addresses,
                                     int eachAddress, const bench::Crawl& crawl, int firstAddress) {
    const Player newcomer(server.address(), "Newcomer" + std::to_string(firstAddress),
                          "127.0.1." + std::to_string(firstAddress));
    const Player holder(server.address(), "Holder" + std::to_string(firstAddress),
                        "127.0.2." + std::to_string(firstAddress));
    const double usualMb = server.residentMb();
    std::vector<double> newcomerTimes;
    std::vector<double> holderTimes;
    double mostMb = usualMb;
    {
        const bench::SlowClients held(server.address(), "127.0.2." + std::to_string(firstAddress), steadySlowReader(),
                                      3);
        std::list<bench::SlowClients> crowds;
        for (int address = 0; address < addresses; ++address) {
            crowds.emplace_back(server.address(), "127.0.3." + std::to_string(firstAddress + address), crawl,
                                eachAddress);
            // Lets the address take its threads before the next one comes.
            std::this_thread::sleep_for(std::chrono::milliseconds(8000 / addresses));
        }
        std::this_thread::sleep_for(std::chrono::seconds(2));
        const auto start = Clock::now();
        while (Clock::now() - start < kTimeBesideCrowds) {
            for (auto [reader, times] : {std::pair{&newcomer, &newcomerTimes}, std::pair{&holder, &holderTimes}}) {
                times->push_back(reader->timeReads(1).front());
                mostMb = std::max(mostMb, server.residentMb());
            }
        }
    }
    for (auto [who, times] :
         {std::pair{"a new address", &newcomerTimes}, std::pair{"an address holding 3", &holderTimes}}) {
        const auto unanswered =
            std::count_if(times->begin(), times->end(), [](double time) { return std::isinf(time); });
        bench::note("reads from " + std::string(who) + " beside " + what, static_cast<double>(times->size()), "");
        bench::note("the slowest read from " + std::string(who) + " beside " + what,
                    *std::max_element(times->begin(), times->end()), "ms");
        bench::atMost("reads from " + std::string(who) + " beside " + what + " that went unanswered",
                      static_cast<double>(unanswered), 0, "");
        bench::atMost("reads from " + std::string(who) + " beside " + what + ", 99th percentile",
                      percentile(*times, 0.99), 1000, "ms");
    }
    bench::note("the server's memory before " + what, usualMb, "MB");
    bench::atMost("the server's memory beside " + what, mostMb, 100, "MB");
}

/// Reads from 127.0.0.2 beside 1,000 slow clients from 127.0.0.1, then the time after they have gone until a read
/// takes as long as one alone and the server's memory is what it was.
void readsBesideSlowClients(const ServerProgram& server, const Player& reader, const std::string& what,
                            const bench::Crawl& crawl) {
    const double aloneMs = percentile(reader.timeReads(kReads / 10), 0.99);
    const double usualMb = server.residentMb();
    std::vector<double> times;
    double mostMb = usualMb;
    int opened = 0;
    {
        const bench::SlowClients slow(server.address(), "127.0.0.1", crawl, kSlowClients);
        const auto start = Clock::now();
        while (Clock::now() - start < kTimeBesideSlowClients) {
            times.push_back(reader.timeReads(1).front());
            mostMb = std::max(mostMb, server.residentMb());
        }
        opened = slow.opened();
    }
    const auto gone = Clock::now();
    // Scheduling noise alone can make a read on a busy machine take a few times as long.
    const double usualReadMs = std::max(3 * aloneMs, 20.0);
    double recoveryMs = std::numeric_limits<double>::infinity();
    while (Clock::now() - gone < kMostRecoveryTime) {
        const double readMs = reader.timeReads(1).front();
        if (readMs <= usualReadMs && server.residentMb() <= usualMb + kUsualMemorySlackMb) {
            recoveryMs = msSince(gone);
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    bench::note("the server's memory before " + what, usualMb, "MB");
    bench::note("connections that " + what + " opened in " + std::to_string(kTimeBesideSlowClients.count()) + " s",
                opened, "");
    bench::note("reads from another address beside them", static_cast<double>(times.size()), "");
    bench::atMost("reads from another address beside " + what + ", 99th percentile", percentile(times, 0.99), 500,
                  "ms");
    bench::atMost("the server's memory beside " + what, mostMb, 100, "MB");
    bench::atMost("time after " + what + " went until reads and memory were usual", recoveryMs, 2000, "ms");
}

/// The kernel's TCP memory while 1,000 slow readers from ten addresses, so that as many are served at once as there
/// are threads, take the largest download at a crawl, above its figure before. It counts the readers' sockets as
/// well as the server's, and those of any other program on this machine, so the bytes queued on the server's own
/// connections are told beside it.
void kernelMemoryBesideSlowReaders(const ServerProgram& server) {
    const double usualMb = kernelTcpMb();
    double mostMb = usualMb;
    double mostQueuedMb = 0;
    const int port = std::stoi(server.address().substr(server.address().rfind(':') + 1));
    {
        std::list<bench::SlowClients> readers;
        for (int from = 0; from < 10; ++from) {
            readers.emplace_back(server.address(), "127.0.0." + std::to_string(30 + from), slowReader(),
                                 kSlowClients / 10);
        }
        const auto start = Clock::now();
        while (Clock::now() - start < kTimeBesideSlowClients) {
            mostMb = std::max(mostMb, kernelTcpMb());
            mostQueuedMb = std::max(mostQueuedMb, queuedOnPortMb(port));
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }
    bench::note("the kernel's TCP memory before 1,000 slow readers from ten addresses", usualMb, "MB");
    bench::note("the most queued on the server's connections meanwhile", mostQueuedMb, "MB");
    bench::atMost("the kernel's TCP memory beside 1,000 slow readers from ten addresses, above its figure before",
                  mostMb - usualMb, 100, "MB");
}

/// Reads from a fifth address while four others each keep as many connections open as they may, sending nothing, and
/// open each again as soon as the server closes it.
void readsBesideIdleCrowds(const ServerProgram& server, const Player& reader) {
    std::vector<double> times;
    int opened = 0;
    {
        std::list<bench::SlowClients> crowds;
        for (const char* from : {"127.0.0.10", "127.0.0.11", "127.0.0.12", "127.0.0.13"}) {
            crowds.emplace_back(server.address(), from, bench::Crawl{}, kIdleClients);
        }
        // Lets them fill every place before the reads.
        std::this_thread::sleep_for(std::chrono::seconds(2));
        const auto start = Clock::now();
        while (Clock::now() - start < kTimeBesideIdleClients) {
            times.push_back(reader.timeReads(1).front());
            if (std::isinf(times.back())) {
                // A refusal comes at once.
                std::this_thread::sleep_for(std::chrono::milliseconds(100));
            }
        }
        for (const bench::SlowClients& crowd : crowds) {
            opened += crowd.opened();
        }
    }
    const auto unanswered = std::count_if(times.begin(), times.end(), [](double time) { return std::isinf(time); });
    bench::note(
        "connections that 4 x 576 idle clients opened in " +
            std::to_string(std::chrono::duration_cast<std::chrono::seconds>(kTimeBesideIdleClients).count() + 2) + " s",
        opened, "");
    bench::note("reads from a fifth address beside them", static_cast<double>(times.size()), "");
    bench::atMost("reads from a fifth address beside 4 x 576 idle connections that went unanswered",
                  static_cast<double>(unanswered), 0, "");
    bench::atMost("reads from a fifth address beside 4 x 576 idle connections, 99th percentile",
                  percentile(times, 0.99), 500, "ms");
}

/// A request head of so many bytes of tiny header lines, which the library would keep as an entry each.
std::string hugeHead() {
    std::string head = "GET /files/1/DownLoadFile.json HTTP/1.1\r\nHost: 127.0.0.1\r\n";
    while (head.size() < kHugeHeadBytes - 2) {
        head += "a:b\r\n";
    }
    return head + "\r\n";
}

/// The server's memory while clients from four addresses each send a request at once, and after. `what` names them,
/// and `answer` begins the answer that each should get.
void memoryBesideFloods(const ServerProgram& server, const std::string& what, const std::string& request, int count,
                        const std::string& answer) {
    const double restMb = server.residentMb();
    std::atomic<int> answered = 0;
    std::atomic<int> done = 0;
    double mostMb = restMb;
    {
        std::vector<std::jthread> clients;
        for (int client = 0; client < count; ++client) {
            clients.emplace_back([&, client] {
                const std::string from = "127.0.0." + std::to_string(20 + client % 4);
                try {
                    const support::HalfSentRequest sent(server.address(), request, from);
                    answered += sent.receive(kMostReadTime).bytes.starts_with(answer) ? 1 : 0;
                } catch (const std::runtime_error&) {
                    // Not even connected: counted with those not answered.
                }
                ++done;
            });
        }
        while (done < count) {
            mostMb = std::max(mostMb, server.residentMb());
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }
    const auto gone = Clock::now();
    double afterMb = server.residentMb();
    while (afterMb > restMb + kUsualMemorySlackMb && Clock::now() - gone < kMostMemoryReturnTime) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        afterMb = server.residentMb();
    }
    bench::note("the server's memory before " + what, restMb, "MB");
    bench::note(what + " answered " + answer.substr(answer.find(' ') + 1), answered, "of " + std::to_string(count));
    bench::atMost("the server's memory beside " + what + " from four addresses, above its rest", mostMb - restMb, 150,
                  "MB");
    bench::atMost("the server's memory after " + what + ", above its rest", afterMb - restMb, 50, "MB");
}

/// The largest download, alone, best of a few.
void downloadAlone(const std::string& address) {
    double bestMs = std::numeric_limits<double>::infinity();
    std::size_t bytes = 0;
    for (int download = 0; download < 20; ++download) {
        httplib::Client client(address);
        const auto start = Clock::now();
        const auto reply = client.Get("/files/1/flash.zip");
        bestMs = std::min(bestMs, msSince(start));
        bytes = reply ? reply->body.size() : 0;
    }
    bench::note("the largest download alone (" + std::to_string(bytes / 1024) + " KB), best of 20", bestMs, "ms");
}

}  // namespace

SORVANE_BENCH(Server) {
    const BenchServer server;
    const Player reader(server.address(), "Reader");
    const Player loggingIn(server.address(), "Aster");
    readsWhilePasswordsAreChecked(reader, loggingIn);
    burstOfConnections(server.address());
    readsBesideHalfSentRequests(server.address(), reader);

    allowOpenFiles(4 * kSlowClients);
    const ServerProgram program;
    const Player distant(program.address(), "Distant", "127.0.0.2");
    readsBesideSlowClients(program, distant, "1,000 slow senders", slowSender());
    readsBesideSlowClients(program, distant, "1,000 slow readers", slowReader());
    downloadAlone(program.address());
    kernelMemoryBesideSlowReaders(program);

    const Player fifth(program.address(), "Fifth", "127.0.0.14");
    readsBesideIdleCrowds(program, fifth);
    memoryBesideFloods(program, "256 heads of 1 MB", hugeHead(), kHugeHeads, "HTTP/1.1 431");
    memoryBesideFloods(
        program, "64 bodies of 1 MB of gzip of zeros to no route",
        support::compressedRequest("POST /nothere", "gzip", support::compressedZeros(kZerosBytes, true), true),
        kCompressedBodies, "HTTP/1.1 413");
}

SORVANE_BENCH(ServerCrowds) {
    allowOpenFiles(4 * kSlowClients);
    const ServerProgram program;
    readsBesideCrowdsThatCameInTurn(program, "5 x 64 slow readers that came in turn", 5, 64, steadySlowReader(), 10);
    readsBesideCrowdsThatCameInTurn(program, "16 x 20 slow readers that came in turn", 16, 20, steadySlowReader(), 20);
    readsBesideCrowdsThatCameInTurn(program, "50 x 40 slow senders that came in turn", 50, 40, slowSender(), 40);
}
