#pragma once

#include <jni.h>

#include <memory>
#include <string>

namespace kits {

/// Starts an analytics session. The desktop program has no Java VM and passes null.
void startAnalytics(JavaVM* vm);

/// One player, as the analytics know him, and what he does.
class AnalyticsAccount {
public:
    /// Null for an empty id.
    static std::unique_ptr<AnalyticsAccount> open(const std::string& id);

    explicit AnalyticsAccount(std::string id) : _id(std::move(id)) {}

    void setName(const std::string& name) const;
    void setLevel(int level) const;

    void currencyGranted(double amount, const std::string& reason) const;
    void itemBought(const std::string& item, int count, double price) const;
    void itemUsed(const std::string& item, int count) const;
    void missionBegun(const std::string& mission) const;
    void missionCompleted(const std::string& mission) const;
    void missionFailed(const std::string& mission, const std::string& cause) const;

private:
    std::string _id;
};

}  // namespace kits
