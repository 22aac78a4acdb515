#include "support/FaultyProxy.h"

#include <arpa/inet.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <iterator>
#include <stdexcept>

#include "base/DeploymentSettings.h"
#include "base/Files.h"
#include "core/util/StrTool.h"
#include "core/util/codec/Xxtea.h"
#include "support/platform/Paths.h"

// Plain sockets, because an HTTP library neither shows a request's exact lines nor lets a reply break off. Every
// connection carries one request, so the game's HTTP client never repeats one on its own.

namespace support {
namespace {

constexpr std::string_view kEndOfHead = "\r\n\r\n";
constexpr std::string_view kLengthHeader = "Content-Length:";

std::string bodyKey() {
    const auto settings = base::readFile(appContentFolder() + "Config/deployment.conf");
    return base::DeploymentSettings(settings.value_or("")).get("body_key");
}

sockaddr_in loopback(int port) {
    return {.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}, .sin_zero = {}};
}

std::size_t bodyStart(const std::string& message) {
    const std::size_t end = message.find(kEndOfHead);
    return end == std::string::npos ? message.size() : end + kEndOfHead.size();
}

bool isComplete(const std::string& message) {
    const std::size_t head = message.find(kEndOfHead);
    if (head == std::string::npos) {
        return false;
    }
    const std::size_t length = message.find(kLengthHeader);
    return length > head ||
           message.size() - bodyStart(message) >= std::stoul(message.substr(length + kLengthHeader.size(), 20));
}

std::string receiveMessage(int connection) {
    std::string message;
    std::array<char, 65536> chunk{};
    while (!isComplete(message)) {
        const ssize_t count = recv(connection, chunk.data(), chunk.size(), 0);
        if (count <= 0) {
            break;
        }
        message.append(chunk.data(), count);
    }
    return message;
}

void sendAll(int connection, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t count = send(connection, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (count <= 0) {
            return;
        }
        bytes.remove_prefix(count);
    }
}

void sendInPieces(int connection, std::string_view bytes, const Fault& fault) {
    if (fault.pieceBytes == 0) {
        sendAll(connection, bytes);
        return;
    }
    while (!bytes.empty()) {
        const std::size_t piece = std::min(fault.pieceBytes, bytes.size());
        sendAll(connection, bytes.substr(0, piece));
        bytes.remove_prefix(piece);
        std::this_thread::sleep_for(fault.pauseAfterPiece);
    }
}

/// Empty when the server cannot be reached.
std::string askServer(int port, std::string request) {
    request.insert(request.find("\r\n"), "\r\nConnection: close");
    const int connection = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const sockaddr_in address = loopback(port);
    std::string reply;
    if (connect(connection, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) {
        sendAll(connection, request);
        reply = receiveMessage(connection);
    }
    close(connection);
    return reply;
}

SeenRequest parse(const std::string& message) {
    const std::vector<std::string> lines = StrTool::split(message.substr(0, bodyStart(message)), "\r\n");
    const std::vector<std::string> words = StrTool::split(lines.at(0), " ");
    const std::string& target = words.at(1);
    const std::size_t mark = target.find('?');
    SeenRequest request{words.at(0),
                        target.substr(0, mark),
                        mark == std::string::npos ? "" : target.substr(mark + 1),
                        {lines.begin() + 1, lines.end()},
                        message.substr(bodyStart(message))};
    if (request.path.starts_with("/game/") && !request.body.empty()) {
        request.body = xxtea::decrypt(request.body, bodyKey()).value_or("(not enciphered)");
    }
    return request;
}

Fault passingOn() {
    return {[](const Fault::Forward& forward) { return forward(); }};
}

}  // namespace

Fault Fault::hold() {
    return {passingOn().reply, true};
}

Fault Fault::dropBefore() {
    return {[](const Forward&) { return std::string(); }};
}

Fault Fault::dropAfter() {
    return {[](const Forward& forward) { return forward().substr(0, 0); }};
}

Fault Fault::cutOff() {
    return {[](const Forward& forward) {
        const std::string whole = forward();
        const std::size_t start = bodyStart(whole);
        return whole.substr(0, start < whole.size() ? (start + whole.size()) / 2 : 0);
    }};
}

Fault Fault::garble() {
    return {[](const Forward& forward) {
        std::string bytes = forward();
        for (std::size_t index = bodyStart(bytes); index < bytes.size(); ++index) {
            bytes[index] = static_cast<char>(~bytes[index]);
        }
        return bytes;
    }};
}

Fault Fault::answer(const std::string& plainBody, int status) {
    return http(200, plainBody.empty() ? "" : xxtea::encrypt(plainBody, bodyKey()),
                "RGAME-STATUS: " + std::to_string(status) + "\r\n");
}

Fault Fault::http(int code, const std::string& body, const std::string& headerLines) {
    const std::string bytes = "HTTP/1.1 " + std::to_string(code) + " Scripted\r\nConnection: close\r\n" + headerLines +
                              "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
    return {[bytes](const Forward&) { return std::string(bytes); }};
}

Fault Fault::inPieces(std::size_t bytes, std::chrono::milliseconds pause) const {
    Fault slow = *this;
    slow.pieceBytes = bytes;
    slow.pauseAfterPiece = pause;
    return slow;
}

FaultyProxy::FaultyProxy(const std::string& serverAddress)
    : _serverPort(std::stoi(serverAddress.substr(serverAddress.rfind(':') + 1))),
      _listener(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    sockaddr_in address = loopback(0);
    socklen_t size = sizeof address;
    auto* name = reinterpret_cast<sockaddr*>(&address);
    if (bind(_listener, name, size) != 0 || listen(_listener, SOMAXCONN) != 0 ||
        getsockname(_listener, name, &size) != 0) {
        throw std::runtime_error("the proxy cannot listen");
    }
    _address = "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port));
    _thread = std::thread([this] {
        for (int connection = 0; (connection = accept4(_listener, nullptr, nullptr, SOCK_CLOEXEC)) >= 0;) {
            serve(connection);
            close(connection);
        }
    });
}

FaultyProxy::~FaultyProxy() {
    {
        const std::lock_guard lock(_mutex);
        _stopping = true;
    }
    _changed.notify_all();
    shutdown(_listener, SHUT_RDWR);
    _thread.join();
    close(_listener);
}

void FaultyProxy::on(std::string pathPart, Fault fault, int times) {
    const std::lock_guard lock(_mutex);
    _rules.push_back({std::move(pathPart), std::move(fault), times});
}

void FaultyProxy::clearRules() {
    const std::lock_guard lock(_mutex);
    _rules.clear();
}

void FaultyProxy::release() {
    const std::lock_guard lock(_mutex);
    ++_releases;
    _changed.notify_all();
}

std::vector<SeenRequest> FaultyProxy::requests(const std::string& pathPart) const {
    const std::lock_guard lock(_mutex);
    std::vector<SeenRequest> found;
    std::copy_if(_requests.begin(), _requests.end(), std::back_inserter(found),
                 [&](const SeenRequest& request) { return request.path.find(pathPart) != std::string::npos; });
    return found;
}

void FaultyProxy::forgetRequests() {
    const std::lock_guard lock(_mutex);
    _requests.clear();
}

void FaultyProxy::serve(int connection) {
    const std::string message = receiveMessage(connection);
    if (isComplete(message)) {
        const Fault fault = admit(parse(message));
        sendInPieces(connection, fault.reply([&] { return askServer(_serverPort, message); }), fault);
    }
}

/// Records the request and picks its fault. Blocks while the request is held.
Fault FaultyProxy::admit(SeenRequest request) {
    std::unique_lock lock(_mutex);
    const auto rule = std::find_if(_rules.begin(), _rules.end(), [&](const Rule& each) {
        return each.timesLeft > 0 && request.path.find(each.pathPart) != std::string::npos;
    });
    _requests.push_back(std::move(request));
    if (rule == _rules.end()) {
        return passingOn();
    }
    --rule->timesLeft;
    Fault fault = rule->fault;
    if (fault.waitsForRelease) {
        _changed.wait(lock, [this] { return _releases > 0 || _stopping; });
        --_releases;
    }
    return fault;
}

}  // namespace support
