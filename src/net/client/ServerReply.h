#pragma once

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "net/client/Callbacks.h"
#include "net/json/RecordUtil.h"

/// Leaves a reply handler before it has changed anything. The request then fails with kStatusBadReply.
class UnreadableReply : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A reply with HTTP code 200, deciphered.
struct ServerReply {
    /// The body as a record, a list of records or a list of ints; nothing when it is empty. Throws UnreadableReply,
    /// so a handler reads first and books afterwards.
    template <class Content>
    std::optional<Content> read() const {
        if (body.empty()) {
            return std::nullopt;
        }
        try {
            return RecordUtil::fromJSON<Content>(body);
        } catch (const record::Exception& error) {
            throw UnreadableReply(error.what());
        }
    }

    int status = kStatusOk;
    std::string body;
};

using ReplyHandler = std::function<void(const ServerReply& reply)>;

/// The number after the first "`name`:" anywhere in the header text; kStatusBadReply when there is none.
int getStatusCodeFromResponseHead(std::string_view headers, std::string_view name);
