#include "analytics/facade/TarvoAnalytics.h"
#include "engine/core/Pending.h"

namespace TarvoAnalytics {

void ReportAdStart(bool adWasAvailable, std::string_view provider, AdLocationName adLocation) { PENDING(); }

void ReportAdStartTarvo(bool adWasAvailable, std::string_view provider, AdLocationName adLocation,
                        void (*qrv)(std::string& adType, std::string& rewardLabel)) {
    PENDING();
}

void ReportAdEnd(bool success, std::string_view provider, AdLocationName adLocation, int adViewingDuration) {
    PENDING();
}

void ReportAdEnd(bool success, std::string_view provider, std::string_view adLocation, int adViewingDuration) {
    PENDING();
}

void ReportInGameAds(std::string_view provider, std::string_view placement) { PENDING(); }

void ReportAdRevenue(std::string_view monetizationNetwork, Tarvo::Ads::AdRevenueMediationNetworkType mediationNetwork,
                     double valueAmount, std::string_view currencyCode, std::string_view adType) {
    PENDING();
}

void ReportMultiplyEarnedCoinsByVideoAdWatch(EMultiplyEarnedCoinsResult result, float coinsMultiplier,
                                             int earnedCoins) {
    PENDING();
}

void ReportAdsFreeOfferAction(std::string_view zone, EOfferAction action, EOfferOrigin origin) { PENDING(); }

void ReportOfferItemObtained(std::string_view offerSku, std::string_view itemId) { PENDING(); }

void ReportNewsPopupAction(const NewsInterstitial& news, NewPopupAction action) { PENDING(); }

void ReportNewsPopupAction(std::string_view key, std::string_view zone, NewPopupAction action) { PENDING(); }

void ReportNewsPopupActionWithSharkHomeRadio(std::string_view newsPopUpName, std::string_view placement,
                                             std::string_view action) {
    PENDING();
}

void ReportGameCrossPromoAction(ECrossPromo promoName, EGamePromoAction action, std::string_view linkData,
                                std::string_view context, std::string_view installing) {
    PENDING();
}

void ReportSharkDiscountPopup(ESharkDiscountPopupAction action, bool discountForGems,
                              const SharkDiscount* sharkDiscount, ESharkDiscountPopupPlacement placement) {
    PENDING();
}

void ReportSharkDiscountRedirection(SharkType sharkType, ESharkDiscountRedirection placement,
                                    ESharkDiscountPopupPlacement originPopup) {
    PENDING();
}

void ReportLiveOpsCalendar(ELiveOpsEventType eventType, std::string_view nameKey) { PENDING(); }

}  // namespace TarvoAnalytics
