#include <gmock/gmock.h>

#include <list>
#include <thread>

#include "server/HttpServer.h"
#include "support/HalfSentRequest.h"

namespace {

using namespace std::chrono_literals;
using support::HalfSentRequest;
using testing::Field;
using testing::StartsWith;

constexpr auto kAnswerTime = 10s;
constexpr const char* kPing = "GET /ping HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";

/// The server's connection handling with these limits and one route, on a free loopback port.
class LimitedServer {
public:
    explicit LimitedServer(server::ConnectionLimits limits) : _http(limits) {
        _http.Get("/ping", [](const httplib::Request&, httplib::Response& response) {
            response.set_content("pong", "text/plain");
        });
        _port = _http.bind_to_any_port("127.0.0.1");
        _http.widenBacklog();
        _listener = std::thread([this] { _http.listen_after_bind(); });
        while (!_http.is_running()) {
            std::this_thread::yield();
        }
    }

    ~LimitedServer() {
        _http.stop();
        _listener.join();
    }

    LimitedServer(const LimitedServer&) = delete;
    LimitedServer& operator=(const LimitedServer&) = delete;

    std::string address() const { return "http://127.0.0.1:" + std::to_string(_port); }

private:
    server::HttpServer _http;
    int _port = 0;
    std::thread _listener;
};

auto answered() {
    return AllOf(Field(&HalfSentRequest::Received::isClosed, true),
                 Field(&HalfSentRequest::Received::bytes, StartsWith("HTTP/1.1 200")));
}

TEST(ServerConnections, CloseAHeadThatIsNotWholeByItsDeadline) {
    const LimitedServer server({.mostHeadTime = 300ms});
    EXPECT_THAT(HalfSentRequest(server.address(), kPing).receive(kAnswerTime), answered());

    // Each byte comes far sooner than a client who has stopped sending is given up, and all of them would come by
    // the deadline of a whole request.
    const std::string head = "GET /ping HTTP/1.1\r\nHost: 127.0.0.1\r\nX-Slow: " + std::string(100, 'a') + "\r\n\r\n";
    const HalfSentRequest slow(server.address(), head.substr(0, 1));
    std::size_t sent = 1;
    while (sent < head.size() && !slow.receive(30ms).isClosed) {
        slow.sendMore(head.substr(sent++, 1));
    }
    EXPECT_LT(sent, head.size());
}

TEST(ServerConnections, RunOnlySoManyConnectionsOfOneAddressAndLetTheOthersWait) {
    const LimitedServer server(
        {.threads = {.mostThreads = 8, .mostRunningPerAddress = 2, .mostWaitingPerAddress = 1, .mostWaiting = 16}});
    std::list<HalfSentRequest> stalled;
    stalled.emplace_back(server.address(), "GET /ping HTTP/1.1\r\n");
    stalled.emplace_back(server.address(), "GET /ping HTTP/1.1\r\n");
    const HalfSentRequest waiting(server.address(), kPing);
    const HalfSentRequest refused(server.address(), kPing);
    EXPECT_THAT(refused.receive(kAnswerTime), AllOf(Field(&HalfSentRequest::Received::isClosed, true),
                                                    Field(&HalfSentRequest::Received::bytes, testing::IsEmpty())));

    // Another address has threads of its own.
    EXPECT_THAT(HalfSentRequest(server.address(), kPing, "127.0.0.2").receive(kAnswerTime), answered());
    EXPECT_THAT(waiting.receive(100ms).bytes, testing::IsEmpty());

    stalled.clear();
    EXPECT_THAT(waiting.receive(kAnswerTime), answered());
}

}  // namespace
