/*
 * Runs the client against a real server on the loopback address, whose handlers echo, stall or
 * send a body in two halves. Tests queue requests with send, which records each response, and
 * responses reach that record only while the test thread dispatches. The promise called release
 * holds the slow handlers until a test or the destructor drops it.
 */
#include <gmock/gmock.h>
#include <httplib.h>

#include <future>
#include <thread>

#include "engine/http/HttpClient.h"

namespace engine {
namespace {

using namespace std::chrono_literals;
using namespace std::string_literals;
using testing::ElementsAre;
using testing::HasSubstr;

class HttpClientTest : public testing::Test {
protected:
    HttpClientTest() {
        const auto echo = [](const httplib::Request& request, httplib::Response& response) {
            // Without a token the value ends in the space after the method, as in "PUT ".
            response.set_header("Echo-CASE", request.method + " " + request.get_header_value("token"));
            response.body = request.body;
        };
        server.Get("/echo", echo).Post("/echo", echo).Put("/echo", echo);
        server.Get("/stalls", [this](const httplib::Request&, httplib::Response&) {
            // A promise can be set once, so a test may request this path a single time.
            stalling.set_value();
            released.wait();
        });
        server.Get("/halves/(.*)", [this](const httplib::Request& request, httplib::Response& response) {
            const bool cut = request.matches[1] == "cut";
            // Eight bytes are announced and each call sends four. At offset 4 the cut variant
            // returns false, which breaks the reply off halfway, and the other waits for the
            // release first.
            response.set_content_provider(8, "text/plain", [this, cut](size_t offset, size_t, httplib::DataSink& sink) {
                if (offset > 0 && !cut) {
                    released.wait();
                }
                return (offset == 0 || !cut) && sink.write("half", 4);
            });
        });
        // The port is bound before the thread starts, so the address is known and connections can
        // already queue up.
        base = "http://127.0.0.1:" + std::to_string(server.bind_to_any_port("127.0.0.1"));
        listening = std::jthread([this] { server.listen_after_bind(); });
        while (!server.is_running()) {
            std::this_thread::yield();
        }
    }

    ~HttpClientTest() override {
        // The handlers have to be let go before the server stops, since a blocked one would keep
        // the listening thread from being joined. Resetting twice does no harm.
        release.reset();
        server.stop();
    }

    void send(HttpRequest request) {
        request.onResponse = [this](HttpResponse& response) { responses.push_back(response); };
        client.send(std::make_shared<HttpRequest>(std::move(request)));
    }

    void deliverAll() {
        while (client.waitForResponse(60s)) {
            client.dispatch();
        }
    }

    httplib::Server server;
    std::promise<void> stalling;
    /// Destroying it lets the stalled handlers go on.
    std::optional<std::promise<void>> release{std::in_place};
    // Reads release in its initialiser, so it must be declared after it.
    std::shared_future<void> released = release->get_future();
    std::string base;
    std::jthread listening;
    HttpClient client;
    std::vector<HttpResponse> responses;
};

TEST_F(HttpClientTest, DeliversInOrderOnlyWhenDispatchedAndCanSendAgain) {
    // The s suffix keeps the bytes after the leading zero, which would end a plain C string. The
    // body is 4 + 5000 bytes long.
    const auto binary = "\0\xFF\r\n"s + std::string(5000, '\0');
    send({.url = base + "/echo", .method = HttpMethod::Post, .headers = {"token:abc"}, .body = binary});
    send({.url = base + "/absent"});
    // The line break inside the value must not become a second header, so the echo finds no token.
    send({.url = base + "/echo", .method = HttpMethod::Put, .headers = {"a:b\r\ntoken:smuggled"}});
    ASSERT_TRUE(client.waitForResponse(60s));
    // Waiting alone runs no callback.
    EXPECT_TRUE(responses.empty());
    deliverAll();
    client.send(responses.at(0).request);
    deliverAll();

    ASSERT_EQ(responses.size(), 4);
    EXPECT_THAT(responses[0].headers, HasSubstr("Echo-CASE: POST abc\r\n"));
    EXPECT_EQ(responses[1].code, 404);
    EXPECT_THAT(responses[2].headers, HasSubstr("Echo-CASE: PUT \r\n"));
    EXPECT_EQ(responses[3].body, binary);
    EXPECT_FALSE(client.isBusy());
}

TEST_F(HttpClientTest, RefusedCutOffSilentAndForeignTransfersHaveNoReply) {
    send({.url = "http://127.0.0.1:1/"});
    send({.url = base + "/halves/cut"});
    send({.url = base + "/stalls", .timeout = 1s});
    send({.url = "file:///etc/hostname"});
    deliverAll();
    EXPECT_THAT(responses, testing::AllOf(testing::SizeIs(4), testing::Each(testing::Field(&HttpResponse::code, -1))));
}

TEST_F(HttpClientTest, ASlowDownloadReportsItsProgressOnTheWay) {
    std::vector<std::pair<double, double>> reports;
    send({.url = base + "/halves/slow", .method = HttpMethod::Download, .onProgress = [&](double total, double bytes) {
              reports.emplace_back(total, bytes);
          }});
    // The server holds back the second half, so the first report has to be 4 of 8 bytes, and it
    // must come before any response.
    while (reports.empty()) {
        client.waitForResponse(10ms);
        client.dispatch();
    }
    release.reset();
    deliverAll();

    EXPECT_EQ(reports.front(), std::pair(8.0, 4.0));
    EXPECT_EQ(reports.back(), std::pair(8.0, 8.0));
    EXPECT_THAT(responses, ElementsAre(testing::Field(&HttpResponse::body, "halfhalf")));
}

TEST_F(HttpClientTest, CancellingDoesNotWaitForARequestInFlight) {
    send({.url = base + "/stalls", .timeout = 1h});
    send({.url = base + "/echo"});
    // Makes sure that the request has reached its handler, so that the cancelling meets one truly
    // in flight.
    stalling.get_future().wait();
    client.cancelAll();

    send({.url = base + "/absent"});
    deliverAll();
    // Neither cancelled request calls back, and the client still takes new ones.
    EXPECT_THAT(responses, ElementsAre(testing::Field(&HttpResponse::code, 404)));
}

}  // namespace
}  // namespace engine
