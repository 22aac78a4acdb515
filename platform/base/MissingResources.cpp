/*
 * Keeps one sorted set of "kind name" strings under a mutex, so a resource is logged on its first
 * report only, until takeMissingResources empties the set; after that the same name is logged
 * again.
 */
#include "base/MissingResources.h"

#include <mutex>
#include <set>

#include "base/Log.h"

namespace base {
namespace {

std::mutex reportedMutex;
std::set<std::string> reported;

}  // namespace

void reportMissing(std::string_view kind, std::string_view name) {
    const std::lock_guard lock(reportedMutex);
    const auto [entry, isNew] = reported.insert(std::string(kind).append(" ").append(name));
    if (isNew) {
        log("missing %s", entry->c_str());
    }
}

std::vector<std::string> takeMissingResources() {
    const std::lock_guard lock(reportedMutex);
    std::vector<std::string> all(reported.begin(), reported.end());
    reported.clear();
    return all;
}

}  // namespace base
