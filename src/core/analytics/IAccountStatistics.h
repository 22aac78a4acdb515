#pragma once

#include <memory>
#include <string>

/// Reports the logged-in account and a few game events to the analytics kit.
class IAccountStatistics {
public:
    /// Empty when the kit gives no account.
    static std::shared_ptr<IAccountStatistics> create(const std::string& accountId);
    virtual ~IAccountStatistics() = default;

    virtual void setAccountName(const std::string& name) = 0;
    virtual void setAccountLevel(int level) = 0;
    /// Currency granted, such as by a free draw or a mail's attachment.
    virtual void onReward(double amount, const std::string& reason) = 0;
    /// An item bought with the game's currencies.
    virtual void onPurchase(const std::string& item, int count, double price) = 0;
    virtual void onUse(const std::string& item, int count) = 0;
    virtual void onBegin(const std::string& mission) = 0;
    virtual void onCompleted(const std::string& mission) = 0;
    virtual void onFailed(const std::string& mission, const std::string& cause) = 0;
};
