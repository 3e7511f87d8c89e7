/*
 * Sells one ads-free pack, offers it in an interstitial and pays its owner a repeating coin or gem
 * reward. LoadRemoteConfiguration has to run before Initialize, which uses the configured pack
 * name to pick the product and set mEnabled; from then on new configuration is ignored. The price,
 * offer and interstitial checks all depend on that flag. ConsumePurchase turns ads off and primes
 * the reward clock that IsRewardClaimable, GetClaimTimer and ClaimReward share.
 */
#include "shop/packs/AdsFreeOfferPackManager.h"

#include "analytics/facade/TarvoAnalytics.h"
#include "app/boot/Rozu.h"
#include "app/catalog/SharkStats.h"
#include "app/config/RemoteConfigManager.h"
#include "app/progress/BizLogic.h"
#include "engine/platform/Preferences.h"
#include "foundation/utilities/UtilValues.h"
#include "offers/ads/VideoAdsManager.h"
#include "shop/iap/AdsFreeOfferLocalStoreProduct.h"
#include "shop/iap/Content_IAP.h"
#include "shop/iap/InAppPurchase.h"
#include "shop/iap/ReconcilableIAP.h"
#include "shop/iap/RemoteStoreProductInfo.h"
#include "shop/popups/Popup_AdsFreeOffer.h"
#include "ui/framework/PopupManager.h"

namespace {

constexpr const char* kLastShownPref = "AdsFreePack.LastShown";
constexpr int kSecondsPerMinute = 60;

}  // namespace

void AdsFreeOfferPackManager::LoadRemoteConfiguration(RemoteConfigManager& provider) {
    if (mEnabled) return;
    mIAPPackName = provider.GetVariableString("AdsFreePack.IAPPackName", mIAPPackName);
    m_rewardCoinsValue = provider.GetVariableInt("AdsFreePack.RewardCoins", 120);
    m_rewardGemsValue = provider.GetVariableInt("AdsFreePack.RewardGems", 2);
    m_rewardInterval = provider.GetVariableInt("AdsFreePack.RewardInterval", 8640);
    mInterstitialEnabled = provider.GetVariableBoolean("AdsFreePack.Interstitial.Enabled", mInterstitialEnabled);
    // The remote value is in minutes and the member in seconds, so the default is divided on the
    // way in and the result multiplied on the way out. A member of 7200 is offered as 120 and
    // comes back as 7200; a remote 30 becomes 1800.
    mInterstitialFrequency =
        provider.GetVariableInt("AdsFreePack.Interstitial.Frequency", mInterstitialFrequency / kSecondsPerMinute) *
        kSecondsPerMinute;
    mInterstitialForceMaxPrio =
        provider.GetVariableBoolean("AdsFreePack.Interstitial.ForceMaxPrio", mInterstitialForceMaxPrio);
    mMustWatchVideoAdFirst =
        provider.GetVariableBoolean("AdsFreePack.Interstitial.MustWatchFirstVideoAd", mMustWatchVideoAdFirst);
}

void AdsFreeOfferPackManager::Initialize() {
    const Ref<Content_IAP> settings = Rozu::_Instance->m_settingsIAP;
    const std::vector<Ref<AdsFreeOfferLocalStoreProduct>> products =
        settings ? settings->m_adsFreeOfferIAP : std::vector<Ref<AdsFreeOfferLocalStoreProduct>>{};
    // The products are registered before the platform check, so the store knows them even where
    // the pack itself stays off.
    Tarvo::InAppPurchase::Products registered(products.begin(), products.end());
    Tarvo::InAppPurchase::Instance()->AddProducts(registered);
    if (!IsAvailableForThisPlatform()) {
        mEnabled = false;
        return;
    }
    // The leading dot makes the whole last part of the identifier match: with the name "pack",
    // "shop.pack" fits but "shop.bigpack" does not. The first match wins, and without one mIAP is
    // left as it was.
    const std::string suffix = "." + mIAPPackName;
    for (const Ref<AdsFreeOfferLocalStoreProduct>& product : products) {
        if (!product->ProductIdentifier().ends_with(suffix)) continue;
        mIAP = product;
        mEnabled = true;
        break;
    }
    mInterstitialTimeLastShown = Preferences::GetInt(kLastShownPref, 0);
}

bool AdsFreeOfferPackManager::IsAvailableForThisPlatform() const {
    return VideoAdsManager::Instance()->IsAvailableForThisPlatform();
}

bool AdsFreeOfferPackManager::CanShowAdsFreeOffer() const {
    return mEnabled && !GameProgress::BizLogic::IsAdsFree() && Tarvo::InAppPurchase::Instance()->IsRemoteInfoLoaded();
}

// Empty until the pack is enabled and the store has delivered its product details, so callers need
// a fallback text.
std::optional<std::string> AdsFreeOfferPackManager::GetPrice() const {
    if (!mEnabled || !mIAP || !mIAP->RemoteProductInfo()) return std::nullopt;
    return mIAP->RemoteProductInfo()->FormattedPrice();
}

bool AdsFreeOfferPackManager::CanInterstitialBeShown() const {
    if (!mEnabled || !mIAP || !mInterstitialEnabled || !Tarvo::InAppPurchase::Instance()->IsRemoteInfoLoaded()) {
        return false;
    }
    // An owner of the pack is not asked again, and a player must have watched at least one video
    // ad before the offer comes up.
    if (GameProgress::BizLogic::IsAdsFree() || Preferences::GetInt(VIDEO_AD_WATCHED_PREF, 0) < 1) return false;
    if (!mMustWatchVideoAdFirst) return false;
    // Zero means not shown so far. Otherwise, with a frequency of 3600 and a last showing at
    // 10000, the offer is due again from 13600 on.
    return mInterstitialTimeLastShown == 0 ||
           Util::GetUnixTimestamp() - mInterstitialTimeLastShown >= mInterstitialFrequency;
}

// A pack with ForceMaxPrio set shows only when withMaxPrio is true, and one without it only when
// false. On a false return the callback is not kept, so the caller must carry on by itself; on
// true it runs once the popup reports its close action.
bool AdsFreeOfferPackManager::TryDislayInterstitial(bool withMaxPrio, Action<> callback) {
    if (!CanInterstitialBeShown() || !mIAP || mInterstitialForceMaxPrio != withMaxPrio) return false;
    const Handle<Popup_AdsFreeOffer> popup =
        PopupManager::Instance()->GetPopup<Popup_AdsFreeOffer>(EPopupType::AdsFreeOffer);
    popup->Setup(mIAP, TarvoAnalytics::EIAPOrigin::EndGameInterstitial, true);
    const std::string name = mIAP->AnalyticsName();
    popup->ShowPopup({this, [name, callback](ECloseAction action) {
                          TarvoAnalytics::ReportViewedInterstitial(
                              "AdsFreeOfferInterstitial", name,
                              action == ECloseAction::AcceptButton ? "Success" : "Closed");
                          if (callback) callback();
                      }});
    // The time counts from opening, not closing, and is saved at once so that the waiting period
    // survives a restart.
    mInterstitialTimeLastShown = Util::GetUnixTimestamp();
    Preferences::SetInt(kLastShownPref, mInterstitialTimeLastShown);
    Preferences::Save();
    return true;
}

bool AdsFreeOfferPackManager::IsRewardClaimable() const {
    return (DateTime::Now() - m_timeLastRewardClaimed).TotalSeconds() >= m_rewardInterval;
}

// Goes negative once the reward is overdue; IsRewardClaimable is the test for that.
int AdsFreeOfferPackManager::GetClaimTimer() const {
    return static_cast<int>((m_timeLastRewardClaimed.AddSeconds(m_rewardInterval) - DateTime::Now()).TotalSeconds());
}

std::string AdsFreeOfferPackManager::GetClaimableTime() const {
    // The cast in GetClaimTimer drops fractions, so one second is added: with 0.4 seconds left the
    // timer gives 0 and the text shows 1.
    return Util::TimeLeftToString2Units(GetClaimTimer() + 1);
}

int AdsFreeOfferPackManager::GetRewardAmount() const {
    return GetRewardType() == TYPE_COINS ? m_rewardCoinsValue : m_rewardGemsValue;
}

// Pays without checking the clock, so callers must ask IsRewardClaimable first. Returns true for
// coins and false for gems, with the sum paid in amount.
bool AdsFreeOfferPackManager::ClaimReward(int& amount) {
    SharkStats& wallet = *Rozu::_Instance->_SharkStats;
    // The type is read once, before the claim count changes, so the amount, the wallet and the
    // return value agree.
    const bool coins = GetRewardType() == TYPE_COINS;
    amount = coins ? m_rewardCoinsValue : m_rewardGemsValue;
    if (coins) {
        wallet.AddCurrency(amount, SharkStats::EAddCurrencyMode::None);
    } else {
        wallet.AddPremiumCurrency(amount, SharkStats::EAddCurrencyMode::None);
    }
    ++mRewardsClaimAchieved;
    m_timeLastRewardClaimed = DateTime::Now();
    // Saving comes after the wallet, the count and the claim time have all changed, so the save
    // does not fall between them.
    Rozu::SaveGame();
    OnRefreshReward();
    return coins;
}

void AdsFreeOfferPackManager::ConsumePurchase(const Ref<Tarvo::IAP::ReconcilableIAP>& record) {
    if (record->AdsFreeOfferId != AdsFreeOfferId) return;
    GameProgress::BizLogic::mIsAdsFree = true;
    // Dating the last claim a day back makes the first reward claimable at once, provided
    // m_rewardInterval is at most 86400 seconds; the default of 8640 is.
    m_timeLastRewardClaimed = DateTime::Now().AddDays(-1);
    mRewardsClaimAchieved = 1;
}
