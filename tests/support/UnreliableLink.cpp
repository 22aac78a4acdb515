/*
 * Runs an HTTP proxy that forwards requests to the server or spoils them on the way. For each
 * request, answer asks pick for a fault, and then either replies by itself or forwards the request
 * and hands the result to relay. Handlers run on the HTTP library's threads while the test calls
 * in from its own, so the plans, the picker and the request list are touched only under the mutex.
 */
#include "support/UnreliableLink.h"

#include <httplib.h>

#include <algorithm>
#include <mutex>
#include <thread>

#include "server/Status.h"

namespace support {
namespace {

constexpr const char* kHost = "127.0.0.1";
constexpr const char* kBytesType = "application/octet-stream";
constexpr int kInternalError = 500;
constexpr std::array kStatusHeaders{"RGAME-STATUS", "TOLMEK_STATUS"};

/// Announces more than it sends, even of an empty body.
void breakOff(httplib::Response& response, const std::string& body) {
    // A body of 10 bytes is announced as 11 and sent as 5, and an empty one is announced as 1 and
    // sent as 0. Returning false then ends the connection. The body is captured by copy because
    // the library calls the provider after the handler has returned.
    response.set_content_provider(body.size() + 1, kBytesType,
                                  [body](std::size_t, std::size_t, httplib::DataSink& sink) {
                                      sink.write(body.data(), body.size() / 2);
                                      return false;
                                  });
}

httplib::Result forward(const std::string& address, const httplib::Request& request) {
    // Passes on only the method, the target, the body and these two headers. A new header that the
    // server needs must be added here.
    httplib::Request copy;
    copy.method = request.method;
    copy.path = request.target;
    copy.body = request.body;
    copy.set_header("Content-Type", "application/json");
    copy.set_header("token", request.get_header_value("token"));
    httplib::Client client(address);
    // The target is already encoded as the game sent it, and encoding it again would change it.
    client.set_url_encode(false);
    client.set_tcp_nodelay(true);
    return client.send(copy);
}

}  // namespace

struct UnreliableLink::Proxy {
    // Records the request, then lets the earliest matching plan decide and removes it. Two plans
    // for the same text thus spoil two requests, in the order they were added. The picker is asked
    // only when no plan matches.
    Fault pick(const std::string& request) {
        std::unique_lock lock(mutex);
        requests.push_back(request);
        const auto planned = std::find_if(plans.begin(), plans.end(), [&](const auto& plan) {
            return request.find(plan.first) != std::string::npos;
        });
        if (planned != plans.end()) {
            const Fault fault = planned->second;
            plans.erase(planned);
            return fault;
        }
        const Picker current = picker;
        // The picker may block or call back into the link, so it runs without the lock. It runs as
        // a copy, so the test can replace it meanwhile.
        lock.unlock();
        return current ? current(request) : Fault::None;
    }

    void answer(const httplib::Request& request, httplib::Response& response) {
        const Fault fault = pick(request.method + " " + request.path);
        if (fault == Fault::RequestLost) {
            breakOff(response, "");
        } else if (fault == Fault::HttpError) {
            response.status = kInternalError;
        } else if (fault == Fault::Refused) {
            // The HTTP status is left alone, so the refusal shows only in these headers.
            for (const char* name : kStatusHeaders) {
                response.set_header(name, std::to_string(static_cast<int>(server::Status::ServerFault)));
            }
        } else {
            relay(forward(serverAddress, request), fault, response);
        }
    }

    static void relay(httplib::Result reply, Fault fault, httplib::Response& response) {
        // A server that can't be reached looks to the game like a lost reply with an empty body.
        if (!reply || fault == Fault::ReplyLost) {
            breakOff(response, reply ? reply->body : "");
            return;
        }
        response.status = reply->status;
        for (const char* name : kStatusHeaders) {
            if (reply->has_header(name)) {
                response.set_header(name, reply->get_header_value(name));
            }
        }
        if (fault == Fault::ReplyGarbled) {
            // Turns "abc" into "garbled!cba". The status and its headers stay intact, so only the
            // body shows the damage.
            reply->body = "garbled!" + std::string(reply->body.rbegin(), reply->body.rend());
        }
        response.set_content(reply->body, kBytesType);
    }

    std::string serverAddress;
    httplib::Server http;
    int port = 0;
    std::thread listener;

    std::mutex mutex;
    std::vector<std::pair<std::string, Fault>> plans;
    Picker picker;
    std::vector<std::string> requests;
};

UnreliableLink::UnreliableLink(std::string serverAddress) : _proxy(std::make_unique<Proxy>()) {
    _proxy->serverAddress = std::move(serverAddress);
    const auto answer = [this](const httplib::Request& request, httplib::Response& response) {
        _proxy->answer(request, response);
    };
    httplib::Server& http = _proxy->http;
    // One request per connection, so a connection that is broken off takes no later request with
    // it.
    http.Get(".*", answer).Post(".*", answer).Put(".*", answer).set_tcp_nodelay(true).set_keep_alive_max_count(1);
    _proxy->port = http.bind_to_any_port(kHost);
    if (_proxy->port <= 0) {
        throw std::runtime_error("no free port");
    }
    _proxy->listener = std::thread([&http] { http.listen_after_bind(); });
    // Returns only once the server runs. Stopping it earlier could have no effect, and the
    // destructor would then wait for the listener forever.
    while (!http.is_running()) {
        std::this_thread::yield();
    }
}

UnreliableLink::~UnreliableLink() {
    // Makes the listener's call return, without which the join would not end.
    _proxy->http.stop();
    _proxy->listener.join();
}

std::string UnreliableLink::address() const {
    return std::string("http://") + kHost + ":" + std::to_string(_proxy->port);
}

void UnreliableLink::spoilNext(std::string text, Fault fault) {
    const std::lock_guard lock(_proxy->mutex);
    _proxy->plans.emplace_back(std::move(text), fault);
}

void UnreliableLink::spoil(Picker picker) {
    const std::lock_guard lock(_proxy->mutex);
    _proxy->picker = std::move(picker);
}

std::vector<std::string> UnreliableLink::requests() const {
    const std::lock_guard lock(_proxy->mutex);
    return _proxy->requests;
}

}  // namespace support
