/*
 * Runs one HTTP transfer to its end on the calling thread, using a libcurl multi handle so that
 * another thread can break the wait. `perform` builds a fresh easy handle for each request, lets
 * the callbacks append headers and body straight into the response, and hands the handle to
 * `completes`, which drives it until it finishes, fails or is interrupted. The atomic flag and the
 * multi handle are what `interrupt` shares with the running transfer.
 */
#include "engine/http/HttpConnection.h"

#include <curl/curl.h>

#include <memory>

namespace engine {
namespace {

// The longest single wait in `completes`; the interrupt flag is looked at again at least this
// often, even without a wakeup.
constexpr int kPollLimitMs = 250;
constexpr long kMostRedirects = 5;

using Transfer = std::unique_ptr<CURL, decltype(&curl_easy_cleanup)>;
using HeaderList = std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)>;

// libcurl takes a return value other than the number of bytes offered as an error and ends the
// transfer.
std::size_t appendTo(char* bytes, std::size_t size, std::size_t count, void* text) {
    static_cast<std::string*>(text)->append(bytes, size * count);
    return size * count;
}

int forwardProgress(void* sink, curl_off_t total, curl_off_t received, curl_off_t /*toSend*/, curl_off_t /*sent*/) {
    // libcurl also calls this before the first byte of the body has come, and those calls are not
    // passed on.
    if (received > 0) {
        (*static_cast<const HttpConnection::ProgressSink*>(sink))(
            {static_cast<double>(total), static_cast<double>(received)});
    }
    // Anything but zero would abort the transfer.
    return 0;
}

HeaderList headerListOf(const HttpRequest& request) {
    // Without this, a large body would wait for a "100 Continue" first.
    curl_slist* list = curl_slist_append(nullptr, "Expect:");
    for (std::string line : request.headers) {
        if (line.find_first_of("\r\n") != std::string::npos) {
            continue;  // A value from outside must not smuggle in further lines.
        }
        // "X-Tag:" has its colon at 5 and a size of 6, so it becomes "X-Tag;"; with the colon left
        // in place libcurl would drop the header. The empty check matters: for an empty line both
        // sides of the comparison wrap to `npos`, and `back` would have nothing to refer to.
        if (!line.empty() && line.find(':') == line.size() - 1) {
            line.back() = ';';  // This is how libcurl is told to send an empty value.
        }
        list = curl_slist_append(list, line.c_str());
    }
    return {list, &curl_slist_free_all};
}

void setMethod(CURL* transfer, const HttpRequest& request) {
    switch (request.method) {
        case HttpMethod::Head:
            curl_easy_setopt(transfer, CURLOPT_NOBODY, 1L);
            break;
        case HttpMethod::Get:
            break;
        case HttpMethod::Put:
            // Only the method's name is replaced; the body is set up by the Post case below.
            curl_easy_setopt(transfer, CURLOPT_CUSTOMREQUEST, "PUT");
            [[fallthrough]];
        case HttpMethod::Post:
            // The explicit size lets a body contain zero bytes. libcurl keeps the pointer without
            // copying, so the request must stay unchanged until `perform` returns.
            curl_easy_setopt(transfer, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
            curl_easy_setopt(transfer, CURLOPT_POSTFIELDS, request.body.data());
            break;
        case HttpMethod::Delete:
            curl_easy_setopt(transfer, CURLOPT_CUSTOMREQUEST, "DELETE");
            break;
        case HttpMethod::Download:
            // Only downloads follow redirects: the other requests carry the player's token.
            curl_easy_setopt(transfer, CURLOPT_FOLLOWLOCATION, 1L);
            curl_easy_setopt(transfer, CURLOPT_MAXREDIRS, kMostRedirects);
            // libcurl calls the progress function only when this is 0, which is why the other
            // methods report nothing.
            curl_easy_setopt(transfer, CURLOPT_NOPROGRESS, 0L);
            break;
    }
}

void setConnection(CURL* transfer, const HttpRequest& request) {
    const auto timeoutSeconds = static_cast<long>(request.timeout.count());
    curl_easy_setopt(transfer, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(transfer, CURLOPT_PROTOCOLS_STR, "http,https");
    // HTTP/2 would lower-case the header names, which callers match by case.
    curl_easy_setopt(transfer, CURLOPT_HTTP_VERSION, CURL_HTTP_VERSION_1_1);
    curl_easy_setopt(transfer, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(transfer, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(transfer, CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
    // On a reused connection that dies, libcurl would silently send the request again, and a purchase with it.
    curl_easy_setopt(transfer, CURLOPT_FORBID_REUSE, 1L);
    curl_easy_setopt(transfer, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(transfer, CURLOPT_CONNECTTIMEOUT, timeoutSeconds);
    // Together with the next option this ends a transfer that stays below 1 byte per second for
    // the whole timeout. A download that takes minutes but keeps moving is not cut off.
    curl_easy_setopt(transfer, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(transfer, CURLOPT_LOW_SPEED_TIME, timeoutSeconds);
}

}  // namespace

HttpConnection::HttpConnection() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    _transfers = curl_multi_init();
}

HttpConnection::~HttpConnection() {
    curl_multi_cleanup(_transfers);
    curl_global_cleanup();
}

HttpResponse HttpConnection::perform(const HttpRequest& request, const ProgressSink& reportProgress) {
    HttpResponse response;
    // Declared before the transfer and so freed after it, as libcurl keeps only a pointer to the
    // list.
    const HeaderList headers = headerListOf(request);
    const Transfer transfer(curl_easy_init(), &curl_easy_cleanup);
    setConnection(transfer.get(), request);
    setMethod(transfer.get(), request);
    curl_easy_setopt(transfer.get(), CURLOPT_HTTPHEADER, headers.get());
    curl_easy_setopt(transfer.get(), CURLOPT_HEADERFUNCTION, &appendTo);
    curl_easy_setopt(transfer.get(), CURLOPT_HEADERDATA, &response.headers);
    curl_easy_setopt(transfer.get(), CURLOPT_WRITEFUNCTION, &appendTo);
    curl_easy_setopt(transfer.get(), CURLOPT_WRITEDATA, &response.body);
    curl_easy_setopt(transfer.get(), CURLOPT_XFERINFOFUNCTION, &forwardProgress);
    curl_easy_setopt(transfer.get(), CURLOPT_XFERINFODATA, &reportProgress);
    // A fresh response drops headers and body that arrived in part and leaves the code at
    // `kNoReply`. A reply such as 404 does complete and keeps its body.
    if (!completes(transfer.get())) {
        return {};
    }
    long code = 0;
    curl_easy_getinfo(transfer.get(), CURLINFO_RESPONSE_CODE, &code);
    response.code = static_cast<int>(code);
    return response;
}

void HttpConnection::interrupt() {
    // The flag is set before the wakeup, so the woken loop finds it. It is not reset, which is why
    // later transfers end at once too.
    _interrupted = true;
    curl_multi_wakeup(_transfers);
}

bool HttpConnection::completes(void* transfer) {
    curl_multi_add_handle(_transfers, transfer);
    int running = 1;
    while (!_interrupted && curl_multi_perform(_transfers, &running) == CURLM_OK && running > 0) {
        curl_multi_poll(_transfers, nullptr, 0, kPollLimitMs, nullptr);
    }
    int furtherMessages = 0;
    // An interrupted transfer has no message here and counts as not completed. The message must be
    // read before the handle is removed, since that invalidates it.
    const CURLMsg* outcome = curl_multi_info_read(_transfers, &furtherMessages);
    const bool completed = outcome != nullptr && outcome->data.result == CURLE_OK;
    curl_multi_remove_handle(_transfers, transfer);
    return completed;
}

}  // namespace engine
