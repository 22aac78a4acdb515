#pragma once

#include "model/RewardRecords.h"
#include "model/runtime/Schema.h"

namespace model {

/// A mail; `read` means that its attachment has been received.
#define EMAIL_FIELDS(FIELD)                    \
    FIELD(int, id, Id)                         \
    FIELD(std::string, title, Title)           \
    FIELD(std::string, content, Content)       \
    FIELD(Award, attachment, Attachment)       \
    FIELD(std::string, createTime, CreateTime) \
    FIELD(bool, read, Read)                    \
    FIELD(int, type, Type)
RECORD(Email, EMAIL_FIELDS);

/// News from the server. `content` is HTML, and `type` the announcement panel's tab.
#define ANNOUNCEMENT_FIELDS(FIELD)               \
    FIELD(int, id, Id)                           \
    FIELD(std::string, title, Title)             \
    FIELD(std::string, content, Content)         \
    FIELD(int, priority, Priority)               \
    FIELD(std::string, visibleTime, VisibleTime) \
    FIELD(std::string, dismissTime, DismissTime) \
    FIELD(int, type, Type)                       \
    FIELD(std::string, baseUrl, BaseUrl)
RECORD(Announcement, ANNOUNCEMENT_FIELDS);

}  // namespace model
