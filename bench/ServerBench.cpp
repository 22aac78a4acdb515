#include <httplib.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <latch>
#include <limits>
#include <list>
#include <thread>

#include "base/DeploymentSettings.h"
#include "base/Files.h"
#include "bench/support/Figure.h"
#include "core/util/codec/Xxtea.h"
#include "model/UserRecords.h"
#include "net/json/RecordUtil.h"
#include "server/Server.h"
#include "support/HalfSentRequest.h"
#include "support/LocalServer.h"

// Every request goes to a server of this process on loopback.

namespace {

constexpr int kReads = 300;
constexpr int kPasswordClients = 6;
constexpr int kBurst = 200;
constexpr int kHalfSent = 60;
constexpr auto kMostTimeLoggingIn = std::chrono::seconds(60);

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
    Player(const std::string& address, const std::string& name) : _address(address) {
        const std::string body = R"({"deviceCode" : "phone-of-)" + name + R"(", "nickname" : ")" + name + R"("})";
        httplib::Client client(_address);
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
        httplib::Client client(_address);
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
    static std::string setting(const std::string& name) {
        static const base::DeploymentSettings settings(
            base::readFile(support::appContentFolder() + "Config/deployment.conf").value());
        return settings.get(name);
    }

    static bool isOk(const httplib::Result& reply, const char* statusHeader) {
        return reply && reply->status == 200 && reply->get_header_value(statusHeader) == "0";
    }

    std::string _address;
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

}  // namespace

SORVANE_BENCH(Server) {
    const BenchServer server;
    const Player reader(server.address(), "Reader");
    const Player loggingIn(server.address(), "Aster");
    readsWhilePasswordsAreChecked(reader, loggingIn);
    burstOfConnections(server.address());
    readsBesideHalfSentRequests(server.address(), reader);
}
