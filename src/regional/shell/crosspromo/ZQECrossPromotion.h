#pragma once

#include "engine/core/Value.h"
#include "regional/shell/crosspromo/CrossPromotion.h"

namespace QRV {

/// A sibling game of this one: its gems are claimed once, a flag in the save.
class ZQECrossPromotionApp : public CrossPromotionImp::CrossPromotionApp {
public:
    using CrossPromotionApp::CrossPromotionApp;

    bool isClaimed() const override;
    void onClaimed() override;
};

/// Promotes the publisher's sibling games on the channels whose stores carry them, while the cross-promotion server's
/// window holds the regional clock's now.
class ZQECrossPromotion : public CrossPromotion {
public:
    static constexpr const char* CPID_ZV = "ZV";
    static constexpr const char* CPID_ZQW = "ZQW";
    /// The cross-promotion server.
    static std::string baseUrl();

    /// Fills the list by the channel and asks for the window.
    void init();
    void checkEnable();

    bool isProcess = false;  // a window request is out, or the window lies ahead or behind for this launch

private:
    void onWindow(const Value& reply);
};

}  // namespace QRV
