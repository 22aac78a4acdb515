/*
 * Writes each report about a player as one journal record that carries the account's id.
 * `startAnalytics` settles the host name, which only `open` writes, so it has to run before the
 * first account is opened, or that record says "desktop" even with a Java VM. The other methods
 * change no state here and can be called in any order.
 */
#include "kits/Analytics.h"

#include "kits/Journal.h"

namespace kits {
namespace {

// Points to a string literal in each case, so nobody owns or frees it.
const char* host = "desktop";

}  // namespace

void startAnalytics(JavaVM* vm) {
    host = vm != nullptr ? "java" : "desktop";
}

std::unique_ptr<AnalyticsAccount> AnalyticsAccount::open(const std::string& id) {
    if (id.empty()) {
        return nullptr;
    }
    appendToJournal("account", {{"account", id}, {"host", host}});
    return std::make_unique<AnalyticsAccount>(id);
}

void AnalyticsAccount::setName(const std::string& name) const {
    appendToJournal("name", {{"account", _id}, {"name", name}});
}

void AnalyticsAccount::setLevel(int level) const {
    // A journal field holds text or a double, hence the cast of whole numbers.
    appendToJournal("level", {{"account", _id}, {"level", static_cast<double>(level)}});
}

void AnalyticsAccount::currencyGranted(double amount, const std::string& reason) const {
    appendToJournal("currencyGranted", {{"account", _id}, {"amount", amount}, {"reason", reason}});
}

void AnalyticsAccount::itemBought(const std::string& item, int count, double price) const {
    appendToJournal("itemBought",
                    {{"account", _id}, {"item", item}, {"count", static_cast<double>(count)}, {"price", price}});
}

void AnalyticsAccount::itemUsed(const std::string& item, int count) const {
    appendToJournal("itemUsed", {{"account", _id}, {"item", item}, {"count", static_cast<double>(count)}});
}

void AnalyticsAccount::missionBegun(const std::string& mission) const {
    appendToJournal("missionBegun", {{"account", _id}, {"mission", mission}});
}

void AnalyticsAccount::missionCompleted(const std::string& mission) const {
    appendToJournal("missionCompleted", {{"account", _id}, {"mission", mission}});
}

void AnalyticsAccount::missionFailed(const std::string& mission, const std::string& cause) const {
    appendToJournal("missionFailed", {{"account", _id}, {"mission", mission}, {"cause", cause}});
}

}  // namespace kits
