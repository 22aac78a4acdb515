#pragma once

#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

namespace bench {

/// How each of the slow clients speaks: it sends the first bytes of its request at once, then the rest a few bytes
/// at a time, and reads the reply a few bytes at a time.
struct Crawl {
    std::string request;
    std::size_t sentAtOnce = 0;
    std::chrono::milliseconds gap{1000};
    std::size_t sentEachGap = 0;
    std::size_t readEachGap = 0;
    /// The socket's receive buffer, so that the kernel takes no more of a reply than the client reads; 0 for the
    /// kernel's own.
    int receiveBufferBytes = 0;
};

/// Many connections from one loopback address to a local server, each crawling as a hostile client would and opened
/// again as soon as the server closes it. A thread of their own drives them all, until the end of their scope.
class SlowClients {
public:
    /// `server` as in "http://127.0.0.1:4711"; `from` a loopback address such as "127.0.0.1".
    SlowClients(const std::string& server, const std::string& from, Crawl crawl, int count);
    ~SlowClients();
    SlowClients(const SlowClients&) = delete;
    SlowClients& operator=(const SlowClients&) = delete;

    /// Connections opened so far, the first ones included.
    int opened() const { return _opened; }

private:
    struct Connection {
        int socket = -1;
        std::size_t sent = 0;
        std::chrono::steady_clock::time_point next;
    };

    void drive();
    void open(Connection& connection, std::chrono::steady_clock::time_point next);
    void step(Connection& connection) const;

    std::string _server;
    std::string _from;
    Crawl _crawl;
    std::vector<Connection> _connections;
    int _poll = -1;
    std::atomic<int> _opened = 0;
    std::atomic<bool> _isDone = false;
    std::thread _driver;
};

}  // namespace bench
