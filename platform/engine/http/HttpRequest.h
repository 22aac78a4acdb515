#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

enum class HttpMethod { Head = 0, Get = 1, Post = 2, Put = 3, Delete = 4, Download = 5 };

struct HttpRequest;

struct HttpResponse {
    /// The code of a transfer that got no reply, or only a part of one.
    static constexpr int kNoReply = -1;

    /// What was sent. It can be sent again.
    std::shared_ptr<const HttpRequest> request;
    int code = kNoReply;
    /// The reply's header lines as they arrived, each ended by CR LF.
    std::string headers;
    std::string body;
};

struct HttpRequest {
    std::string url;
    HttpMethod method = HttpMethod::Get;
    /// Whole lines such as "Content-Type:application/json", sent as given.
    std::vector<std::string> headers;
    std::string body;
    /// How long connecting may take, and how long the server may then stay silent.
    std::chrono::seconds timeout{15};

    /// Both run on the game's thread and may be empty. Only downloads report progress; the total is 0 while unknown.
    std::function<void(HttpResponse& response)> onResponse;
    std::function<void(double totalBytes, double receivedBytes)> onProgress;
};

}  // namespace engine
