/*
 * Passes the game's account events on to the analytics kit. create opens the kit's account and
 * hands the object out only if that worked, and from then on each report goes straight to the
 * opened account.
 */
#include "core/analytics/IAccountStatistics.h"
#include "kits/Analytics.h"

namespace {

class AccountStatistics : public IAccountStatistics {
public:
    // Has to succeed before any other method is called, since they use the account without testing
    // it for null.
    bool init(const std::string& accountId) {
        _account = kits::AnalyticsAccount::open(accountId);
        return _account != nullptr;
    }

    void setAccountName(const std::string& name) override { _account->setName(name); }
    void setAccountLevel(int level) override { _account->setLevel(level); }
    void onReward(double amount, const std::string& reason) override { _account->currencyGranted(amount, reason); }
    void onPurchase(const std::string& item, int count, double price) override {
        _account->itemBought(item, count, price);
    }
    void onUse(const std::string& item, int count) override { _account->itemUsed(item, count); }
    void onBegin(const std::string& mission) override { _account->missionBegun(mission); }
    void onCompleted(const std::string& mission) override { _account->missionCompleted(mission); }
    void onFailed(const std::string& mission, const std::string& cause) override {
        _account->missionFailed(mission, cause);
    }

private:
    std::unique_ptr<kits::AnalyticsAccount> _account;
};

}  // namespace

std::shared_ptr<IAccountStatistics> IAccountStatistics::create(const std::string& accountId) {
    auto statistics = std::make_shared<AccountStatistics>();
    // On failure the half-made object is dropped and the caller gets an empty pointer, which it
    // must test for before reporting.
    return statistics->init(accountId) ? statistics : nullptr;
}
