/*
 * Turns events about ads, offers, news and discounts into plain values and hands them to Send
 * together with the Sender method to call. Most enum values go out as their names, while AdKindAt
 * maps an ad location to its reported type and reward. Starting an ad also raises counters in
 * BizLogic and may have its labels replaced by tags from VideoAdsManager. The other reports only
 * gather values and send them.
 */
#include "analytics/facade/AnalyticsSenders.h"
#include "app/progress/BizLogic.h"
#include "engine/core/Errors.h"
#include "offers/ads/VideoAdsManager.h"
#include "offers/discounts/SharkDiscount.h"
#include "offers/news/NewsInterstitial.h"
#include "shop/iap/AdsFreeOfferLocalStoreProduct.h"
#include "shop/iap/RemoteStoreProductInfo.h"
#include "shop/packs/AdsFreeOfferPackManager.h"

namespace TarvoAnalytics {
namespace {

struct AdKind {
    const char* adType;
    const char* rewardLabel;
};

// The texts go out as they stand, so editing one changes the reported value. A location without a
// case of its own is reported as Unknown for both.
AdKind AdKindAt(AdLocationName location) {
    constexpr const char* kRewarded = "Rewarded_Video";
    switch (location) {
        case AdLocationName::v4vcCoins: return {kRewarded, "coins"};
        case AdLocationName::v4vcGems: return {kRewarded, "gems"};
        case AdLocationName::SaveMe: return {kRewarded, "extra live"};
        case AdLocationName::RunReward: return {kRewarded, "runRewardX2"};
        case AdLocationName::DailyReward: return {kRewarded, "dailyRewardX2"};
        case AdLocationName::SharkUpgrade: return {kRewarded, "sharkUpgrade"};
        case AdLocationName::endGameAd: return {"Display_Video", "none"};
        case AdLocationName::RunPowerUps: return {kRewarded, "powerUp"};
        case AdLocationName::expeditions: return {kRewarded, "completeExpeditions"};
        case AdLocationName::LevelUpSharkWithAds: return {kRewarded, "SharkLevelUp"};
        case AdLocationName::BuySharkWithAds: return {kRewarded, "Shark"};
        default: return {"Unknown", "Unknown"};
    }
}

// Each tag replaces its own label independently: with only adTracking set, an endGameAd start
// sends that tag and keeps "none" as the reward.
void ApplyTrackingTags(std::string& adType, std::string& rewardLabel) {
    const VideoAdsManager& ads = *VideoAdsManager::Instance();
    if (ads.adTracking) adType = *ads.adTracking;
    if (ads.rewardTracking) rewardLabel = *ads.rewardTracking;
}

}  // namespace

void ReportAdStart(bool adWasAvailable, std::string_view provider, AdLocationName adLocation) {
    ReportAdStartTarvo(adWasAvailable, provider, adLocation, &ApplyTrackingTags);
}

// qrv may be null, in which case the labels from AdKindAt are sent unchanged. Otherwise it edits
// both strings in place before they are sent, which is why they are copied into std::string first.
void ReportAdStartTarvo(bool adWasAvailable, std::string_view provider, AdLocationName adLocation,
                        void (*qrv)(std::string& adType, std::string& rewardLabel)) {
    if (adWasAvailable) {
        ++GameProgress::BizLogic::m_adsStartedCount;
        // exchange returns the old flag, so only the first available ad counts a session while the
        // flag stays set: three available ads add 3 to the started count and 1 here.
        if (!std::exchange(m_adShowedInThisSession, true)) ++GameProgress::BizLogic::m_adsSessionsWithAnyAdShownCount;
    }
    const AdKind kind = AdKindAt(adLocation);
    std::string adType = kind.adType;
    std::string rewardLabel = kind.rewardLabel;
    if (qrv) qrv(adType, rewardLabel);
    Send(&Sender::ReportAdStart, adWasAvailable, rewardLabel, provider, adType);
}

// The type comes from AdKindAt alone; the overload taking text is the one that consults
// adTracking.
void ReportAdEnd(bool success, std::string_view provider, AdLocationName adLocation, int adViewingDuration) {
    Send(&Sender::ReportAdEnd, success, provider, AdKindAt(adLocation).adType, adViewingDuration);
}

void ReportAdEnd(bool success, std::string_view provider, std::string_view adLocation, int adViewingDuration) {
    const std::optional<std::string>& tag = VideoAdsManager::Instance()->adTracking;
    // A set tag takes the place of the caller's location; otherwise the location itself is sent as
    // the ad type.
    Send(&Sender::ReportAdEnd, success, provider, tag ? std::string_view(*tag) : adLocation, adViewingDuration);
}

void ReportInGameAds(std::string_view provider, std::string_view placement) {
    Send(&Sender::ReportInGameAds, provider, placement);
}

void ReportAdRevenue(std::string_view monetizationNetwork, Tarvo::Ads::AdRevenueMediationNetworkType mediationNetwork,
                     double valueAmount, std::string_view currencyCode, std::string_view adType) {
    Send(&Sender::ReportAdRevenue, monetizationNetwork, mediationNetwork, valueAmount, currencyCode, adType);
}

void ReportMultiplyEarnedCoinsByVideoAdWatch(EMultiplyEarnedCoinsResult result, float coinsMultiplier,
                                             int earnedCoins) {
    Send(&Sender::ReportMultiplyEarnedCoinsByVideoAdWatch, EnumName(result), coinsMultiplier, earnedCoins);
}

// The offer product and its RemoteProductInfo must both exist before this is called, since both
// are dereferenced.
void ReportAdsFreeOfferAction(std::string_view zone, EOfferAction action, EOfferOrigin origin) {
    const AdsFreeOfferLocalStoreProduct& pack = *AdsFreeOfferPackManager::Instance()->GetAdsFreeOfferProduct();
    const std::string productId = pack.RemoteProductInfo()->ProductIdentifier();
    Send(&Sender::ReportOfferAction, pack.m_analyticsName, zone, EnumName(action), "AdsFreeOfferPack", productId,
         pack.m_usdPriceEstimation, 0, true, pack.m_analyticsName, EnumName(origin), 0, 0, 0, "");
}

void ReportOfferItemObtained(std::string_view offerSku, std::string_view itemId) {
    Send(&Sender::ReportOfferItemObtained, offerSku, itemId);
}

void ReportNewsPopupAction(const NewsInterstitial& news, NewPopupAction action) {
    Send(&Sender::ReportNewsPopupAction, news.sku, news.zone, EnumName(action));
}

void ReportNewsPopupAction(std::string_view key, std::string_view zone, NewPopupAction action) {
    Send(&Sender::ReportNewsPopupAction, key, zone, EnumName(action));
}

// Takes the action as free text, yet sends through the same Sender method as the two
// ReportNewsPopupAction overloads, which use enum names.
void ReportNewsPopupActionWithSharkHomeRadio(std::string_view newsPopUpName, std::string_view placement,
                                             std::string_view action) {
    Send(&Sender::ReportNewsPopupAction, newsPopUpName, placement, action);
}

// promoName is sent as digits, so value 2 goes out as "2", and renumbering ECrossPromo would
// change what the reports mean.
void ReportGameCrossPromoAction(ECrossPromo promoName, EGamePromoAction action, std::string_view linkData,
                                std::string_view context, std::string_view installing) {
    // No sibling title is promoted in this edition, so a promotion has only its number for a name.
    Send(&Sender::ReportGameCrossPromoAction, std::to_string(static_cast<int>(promoName)), EnumName(action), linkData,
         context, installing);
}

void ReportSharkDiscountPopup(ESharkDiscountPopupAction action, bool discountForGems,
                              const SharkDiscount* sharkDiscount, ESharkDiscountPopupPlacement placement) {
    // A null discount throws before anything is sent, because the price and percentage below both
    // come from it.
    if (!sharkDiscount) throw ArgumentError("ReportSharkDiscountPopup needs a discount");
    const float fraction = discountForGems ? sharkDiscount->gemsDiscount : sharkDiscount->coinsDiscount;
    const int price = discountForGems ? sharkDiscount->gemsWithDiscount : sharkDiscount->coinsWithDiscount;
    // The fraction becomes a percentage, and the later cast drops what follows the point: 0.25 is
    // sent as 25 and 0.125 as 12.
    const float percentage = fraction * 100.0f;
    Send(&Sender::ReportSharkDiscountPopup, EnumName(action), EnumName(sharkDiscount->sharkType),
         discountForGems ? "gems" : "coins", static_cast<int>(percentage), price, EnumName(placement));
}

void ReportSharkDiscountRedirection(SharkType sharkType, ESharkDiscountRedirection placement,
                                    ESharkDiscountPopupPlacement originPopup) {
    std::string where = EnumName(placement);
    // The origin popup is appended after an underscore; None leaves the placement name alone.
    if (originPopup != ESharkDiscountPopupPlacement::None) where += "_" + EnumName(originPopup);
    Send(&Sender::ReportSharkDiscountRedirection, EnumName(sharkType), where);
}

void ReportLiveOpsCalendar(ELiveOpsEventType eventType, std::string_view nameKey) {
    Send(&Sender::ReportLiveOpsCalendar, EnumName(eventType), nameKey);
}

}  // namespace TarvoAnalytics
