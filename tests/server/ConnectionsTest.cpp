#include <gmock/gmock.h>

#include <condition_variable>
#include <list>
#include <mutex>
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
/// Far more than the kernel holds of a reply that is not read.
constexpr std::size_t kLargeBytes = std::size_t{64} * 1024 * 1024;

/// The server's connection handling with these limits and one route, on a free loopback port.
class LimitedServer {
public:
    explicit LimitedServer(server::ConnectionLimits limits) : _http(limits) {
        _http.Get("/ping", [](const httplib::Request&, httplib::Response& response) {
            response.set_content("pong", "text/plain");
        });
        _http.Get("/large", [](const httplib::Request&, httplib::Response& response) {
            response.set_content_provider(kLargeBytes, "application/octet-stream",
                                          [](std::size_t, std::size_t length, httplib::DataSink& sink) {
                                              const std::string piece(std::min<std::size_t>(length, 64 * 1024), 'x');
                                              return sink.write(piece.data(), piece.size());
                                          });
        });
        _http.Get("/held", [this](const httplib::Request&, httplib::Response& response) {
            std::unique_lock lock(_mutex);
            _released.wait(lock, [this] { return _isReleased; });
            response.set_content("let go", "text/plain");
        });
        _port = _http.bind_to_any_port("127.0.0.1");
        _http.widenBacklog();
        _listener = std::thread([this] { _http.listen_after_bind(); });
        while (!_http.is_running()) {
            std::this_thread::yield();
        }
    }

    ~LimitedServer() {
        release();
        _http.stop();
        _listener.join();
    }

    LimitedServer(const LimitedServer&) = delete;
    LimitedServer& operator=(const LimitedServer&) = delete;

    std::string address() const { return "http://127.0.0.1:" + std::to_string(_port); }

    /// Answers the requests for "/held", which wait until then.
    void release() {
        {
            const std::lock_guard lock(_mutex);
            _isReleased = true;
        }
        _released.notify_all();
    }

private:
    std::mutex _mutex;
    std::condition_variable _released;
    bool _isReleased = false;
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

TEST(ServerConnections, CloseAWaitingConnectionWhoseHeadIsNotWholeByItsDeadline) {
    LimitedServer server(
        {.threads = {.mostThreads = 8, .mostRunningPerAddress = 1, .mostWaitingPerAddress = 2, .mostWaiting = 16},
         .mostHeadTime = 300ms});
    const HalfSentRequest held(server.address(), "GET /held HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n");
    const auto start = std::chrono::steady_clock::now();
    const HalfSentRequest silent(server.address(), "");
    const HalfSentRequest slow(server.address(), "GET /ping HTTP/1.1\r\n");
    EXPECT_THAT(silent.receive(kAnswerTime), AllOf(Field(&HalfSentRequest::Received::isClosed, true),
                                                   Field(&HalfSentRequest::Received::bytes, testing::IsEmpty())));
    EXPECT_TRUE(slow.receive(kAnswerTime).isClosed);
    // Long before the held one goes; it still waits for its answer.
    EXPECT_LT(std::chrono::steady_clock::now() - start, 5s);
    EXPECT_FALSE(held.receive(10ms).isClosed);

    // One that waited runs with what is left of its time.
    const HalfSentRequest late(server.address(), "GET /ping HTTP/1.1\r\n");
    std::this_thread::sleep_for(200ms);
    server.release();
    EXPECT_THAT(held.receive(kAnswerTime).bytes, StartsWith("HTTP/1.1 200"));
    late.sendMore("Host: 127.0.0.1\r\n");
    const auto ran = std::chrono::steady_clock::now();
    EXPECT_TRUE(late.receive(kAnswerTime).isClosed);
    EXPECT_LT(std::chrono::steady_clock::now() - ran, 200ms);
}

/// A request head with so many header lines, the first its host, padded out to so many bytes when that is not 0.
std::string headOf(std::size_t lines, std::size_t bytes = 0) {
    const std::string start = "GET /ping HTTP/1.1\r\nHost: 127.0.0.1\r\n";
    std::vector<std::string> fields(lines - 1, "a:b");
    const std::size_t natural = start.size() + (lines - 1) * 5 + 2;
    for (std::size_t padding = bytes > natural ? bytes - natural : 0, line = 0; padding > 0; ++line, --padding) {
        fields[line % fields.size()] += 'b';
    }
    std::string head = start;
    for (const std::string& field : fields) {
        head += field + "\r\n";
    }
    return head + "\r\n";
}

/// A request head with these header lines after its host.
std::string headOf(const std::vector<std::string>& fields) {
    std::string head = "GET /ping HTTP/1.1\r\nHost: 127.0.0.1\r\n";
    for (const std::string& field : fields) {
        head += field + "\r\n";
    }
    return head + "\r\n";
}

TEST(ServerConnections, RefuseAHeadOfTooManyLinesOrBytesOrOfTwoBodyLengths) {
    const LimitedServer server({});
    ASSERT_EQ(headOf(60, 16 * 1024).size(), 16 * 1024);
    struct Case {
        std::string head;
        const char* answer;
    };
    for (const Case& sent : std::vector<Case>{
             {headOf(100), "HTTP/1.1 200"},
             {headOf(101), "HTTP/1.1 431"},
             {headOf(60, 16 * 1024), "HTTP/1.1 200"},
             {headOf(60, 16 * 1024 + 1), "HTTP/1.1 431"},
             {headOf(200'000), "HTTP/1.1 431"},
             {headOf({"Content-Length: 0", "content-length:0 "}), "HTTP/1.1 200"},
             {headOf({"Content-Length: 0", "Content-Length: 4"}), "HTTP/1.1 400"},
         }) {
        EXPECT_THAT(HalfSentRequest(server.address(), sent.head).receive(kAnswerTime),
                    AllOf(Field(&HalfSentRequest::Received::isClosed, true),
                          Field(&HalfSentRequest::Received::bytes, StartsWith(sent.answer))))
            << sent.head.size() << " bytes";
    }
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

TEST(ServerConnections, LeaveANewAddressAThreadWhenOthersKeepTheirsBusy) {
    const LimitedServer server(
        {.threads = {.mostThreads = 6, .mostRunningPerAddress = 6, .mostWaitingPerAddress = 8, .mostWaiting = 16}});
    std::list<HalfSentRequest> held;
    for (const char* from : {"127.0.0.10", "127.0.0.11"}) {
        for (int connection = 0; connection < 6; ++connection) {
            held.emplace_back(server.address(), "GET /held HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n", from);
        }
    }
    EXPECT_THAT(HalfSentRequest(server.address(), kPing, "127.0.0.14").receive(kAnswerTime), answered());
}

TEST(ServerConnections, LeaveANewAddressAPlaceToWaitWhenOthersFillThemAll) {
    const LimitedServer server(
        {.threads = {.mostThreads = 8, .mostRunningPerAddress = 1, .mostWaitingPerAddress = 4, .mostWaiting = 8}});
    std::list<HalfSentRequest> held;
    std::list<HalfSentRequest> waiting;
    for (const char* from : {"127.0.0.10", "127.0.0.11", "127.0.0.12", "127.0.0.13"}) {
        held.emplace_back(server.address(), "GET /held HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n", from);
        // Lets it take its thread before the others of its address come.
        std::this_thread::sleep_for(50ms);
        for (int connection = 0; connection < 2; ++connection) {
            waiting.emplace_back(server.address(), kPing, from);
        }
    }
    // Lets the server take them all up.
    std::this_thread::sleep_for(100ms);

    for (int request = 0; request < 3; ++request) {
        EXPECT_THAT(HalfSentRequest(server.address(), kPing, "127.0.0.14").receive(kAnswerTime), answered());
        // Each time one of those that hold the most gives up its place, and its address may fill it again.
        const auto dropped =
            std::erase_if(waiting, [](const HalfSentRequest& one) { return one.receive(50ms).isClosed; });
        EXPECT_EQ(dropped, 1U);
        waiting.emplace_back(server.address(), kPing, "127.0.0.10");
        std::this_thread::sleep_for(50ms);
    }

    // But while another waits, no address may hold more than its share.
    const HalfSentRequest holder(server.address(), "GET /held HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n", "127.0.0.14");
    const HalfSentRequest newcomer(server.address(), kPing, "127.0.0.14");
    EXPECT_THAT(HalfSentRequest(server.address(), kPing, "127.0.0.10").receive(kAnswerTime),
                AllOf(Field(&HalfSentRequest::Received::isClosed, true),
                      Field(&HalfSentRequest::Received::bytes, testing::IsEmpty())));
}

TEST(ServerConnections, TakeBackAThreadFromTheAddressThatRunsMostAboveItsShareWhenAnotherWaits) {
    const LimitedServer server(
        {.threads = {.mostThreads = 4, .mostRunningPerAddress = 2, .mostWaitingPerAddress = 8, .mostWaiting = 16}});
    // Addresses that come one after another take every thread, each as many as its share then was, with downloads
    // that their clients do not read.
    std::list<HalfSentRequest> readers;
    for (const auto& [from, count] :
         {std::pair{"127.0.0.10", 2}, std::pair{"127.0.0.11", 1}, std::pair{"127.0.0.12", 1}}) {
        for (int reader = 0; reader < count; ++reader) {
            readers.emplace_back(server.address(), "GET /large HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n", from);
            ASSERT_THAT(readers.back().receive(kAnswerTime, 1).bytes, StartsWith("H"));
        }
    }

    // Another that comes later is served all the same, with the thread of the first address's longest-running
    // download.
    EXPECT_THAT(HalfSentRequest(server.address(), kPing, "127.0.0.13").receive(kAnswerTime), answered());
    const auto isCut = [](const HalfSentRequest& reader) {
        // What the kernel held of the reply comes before the end, and is far less than the reply.
        constexpr std::size_t kMoreThanHeld = 8 * 1024 * 1024;
        const HalfSentRequest::Received received = reader.receive(kAnswerTime, kMoreThanHeld);
        return received.isClosed && received.bytes.size() < kMoreThanHeld;
    };
    EXPECT_TRUE(isCut(readers.front()));
    for (auto reader = std::next(readers.begin()); reader != readers.end(); ++reader) {
        EXPECT_FALSE(isCut(*reader));
    }
}

}  // namespace
