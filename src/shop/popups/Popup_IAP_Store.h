#pragma once

#include "ui/framework/UIPopup.h"

namespace TarvoAnalytics {
enum class EIAPStoreOrigin : int;
}

/// The store.
class Popup_IAP_Store : public UIPopup {
public:
    void Setup(EIAPTab /*tab*/, bool /*showThisTabOnly*/, TarvoAnalytics::EIAPStoreOrigin /*origin*/) { PENDING(); }
    void SendCloseMetric() { PENDING(); }

    Action<> OnGemsPurchased;
};
