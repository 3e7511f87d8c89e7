#pragma once

#include "foundation/Prelude.h"

namespace QRV {

namespace CrossPromotionImp {

/// The app store of a channel: its launch address up to the application id, and the store apps that may open it, tried
/// in order.
class CrossPromotionStore : public Object {
public:
    CrossPromotionStore(std::string uri, std::vector<std::string> ids)
        : storeUri(std::move(uri)), storeIDs(std::move(ids)) {}

    /// True once a store app took the address.
    bool openApp(const std::string& appID) const;

    std::string storeUri;
    std::vector<std::string> storeIDs;
};

/// A sibling game that the pager promotes, and the gems that it pays once it is installed.
class CrossPromotionApp : public Object {
public:
    static constexpr int kReward = 30;

    CrossPromotionApp(std::string id, std::string application, Ref<CrossPromotionStore> appStore)
        : cpID(std::move(id)), appID(std::move(application)), store(std::move(appStore)) {}

    const std::string& CPID() const { return cpID; }
    int Reward() const { return reward; }
    bool isAppInstalled() const;
    void openApp() const;
    void openAppStore() const;

    virtual bool isClaimed() const { return false; }
    virtual void onClaimed() {}

    std::string cpID;
    std::string appID;
    Ref<CrossPromotionStore> store;
    int reward = kReward;
};

}  // namespace CrossPromotionImp

/// The promoted apps, in page order, and whether their window is open.
class CrossPromotion : public Object {
public:
    using App = CrossPromotionImp::CrossPromotionApp;

    bool isEnable() const { return enable && !apps.empty(); }
    const std::vector<Ref<App>>& crossPromotionApps() const { return apps; }
    void addCrossPromotionApp(const Ref<App>& app) { apps.push_back(app); }

    bool enable = false;

protected:
    std::vector<Ref<App>> apps;
};

}  // namespace QRV
