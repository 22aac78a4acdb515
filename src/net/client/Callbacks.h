#pragma once

#include <functional>
#include <string>
#include <utility>

/// Receives a request's status, or the tag of the button that closed a message box.
using StatusCallback = std::function<void(int status)>;

/// Receives a request's status and its result, which is valid only during the call.
template <class Result>
using StatusDataCallback = std::function<void(int status, const Result& result)>;

/// Receives a request's status and the bytes of a downloaded file, which it may keep.
using DownloadCallback = std::function<void(int status, std::string bytes)>;

using ProgressCallback = std::function<void(double totalBytes, double receivedBytes)>;

/// Runs in place of a request's completion, once the player has closed its error boxes without asking for a retry.
using FailureCallback = std::function<void()>;

constexpr int kStatusOk = 0;
/// The reply had no status, or a body that cannot be read.
constexpr int kStatusBadReply = -10000;
/// The challenge gate or the event was played, and lost.
constexpr int kStatusRunFailed = 100007;
constexpr int kStatusDeviceNotRegistered = 110002;
/// The account has no game user yet.
constexpr int kStatusNicknameRequired = 110003;

/// Calls a callback unless it is empty.
template <class Callback, class... Arguments>
void callIfSet(const Callback& callback, Arguments&&... arguments) {
    if (callback) {
        callback(std::forward<Arguments>(arguments)...);
    }
}
