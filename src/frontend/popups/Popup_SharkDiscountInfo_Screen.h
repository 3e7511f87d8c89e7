#pragma once

#include "ui/framework/UIPopup.h"

namespace TarvoAnalytics {
enum class ESharkDiscountPopupPlacement : int;
}
class SharkDiscount;

/// Announces a discount on a shark.
class Popup_SharkDiscountInfo_Screen : public UIPopup {
public:
    void Setup(bool /*discountForGems*/, const Ref<SharkDiscount>& /*sharkDiscount*/,
               TarvoAnalytics::ESharkDiscountPopupPlacement /*placement*/) {
        PENDING();
    }
};
