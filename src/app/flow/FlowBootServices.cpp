// The small jobs that the boot chain hands out, and the waits that would fit into it.

#include "analytics/consent/AgeGateManager.h"
#include "analytics/consent/AppTrackingTransparencyManager.h"
#include "analytics/facade/TarvoAnalytics.h"
#include "app/boot/Rozu.h"
#include "app/catalog/SharkStats.h"
#include "app/config/RemoteConfigManager.h"
#include "app/flow/FlowManager.h"
#include "app/localization/Localization.h"
#include "app/logging/TarvoLogger.h"
#include "app/progress/GameProgress.h"
#include "app/utilities/MyUtils.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/SystemInfo.h"
#include "foundation/build/BuildPlatform.h"
#include "foundation/logging/ZQ.h"
#include "foundation/tasks/TaskExtensions.h"
#include "foundation/timing/Timers.h"
#include "foundation/utilities/TarvoUtilitiesValues.h"
#include "liveops/rewards/DailyRewardManager.h"
#include "offers/ads/VideoAdsManager.h"
#include "run/eating/Edible.h"
#include "save/PersistenceManager.h"
#include "services/consent/UserMessagingPlatformManager.h"
#include "services/social/SocialPlatform.h"
#include "shop/catalog/ShopManager.h"
#include "shop/iap/InAppPurchase.h"
#include "shop/providers/IAPProvider_GooglePlay.h"
#include "ui/framework/PopupManager.h"

namespace BuildPlatform = Tarvo::BuildPlatform;

namespace {

constexpr double kTrackingQuestionSeconds = 3;
constexpr double kTrackingStatusSeconds = 0.5;
constexpr double kSignInSeconds = 2;
constexpr double kConsentRequestSeconds = 2;
constexpr double kProductInfoSeconds = 5;

struct LanguageName {
    std::string_view system;
    const char* game;
};

constexpr LanguageName kLanguages[] = {
    {"German", "German"},   {"Russian", "Russian"},   {"ChineseTraditional", "Traditional Chinese"},
    {"French", "French"},   {"Japanese", "Japanese"}, {"Korean", "Korean"},
    {"Spanish", "Spanish"}, {"Turkish", "Turkish"},   {"Portuguese", "Brazilian Portuguese"},
    {"Italian", "Italian"},
};

const char* GameLanguageFor(std::string_view systemLanguage) {
    for (const LanguageName& language : kLanguages) {
        if (language.system == systemLanguage) return language.game;
    }
    return "English";
}

Task<> AwaitAtMost(double seconds, Callback<bool()> condition) {
    return Tarvo::UnscaledVantorTimer::AwaitUntilWithTimeout(std::move(condition), TimeSpan::FromSeconds(seconds));
}

/// A callback of any parameters that ends `source`.
template <class... Arguments>
Action<Arguments...> Completing(const CompletionSource<>& source) {
    return {kNoOwner, [source](Arguments...) { source.TrySetResult(); }};
}

bool IsTrackingAuthorized() {
    return AppTrackingTransparencyManager::Instance()->GetStatus() ==
           Morvane::AppTrackingTransparencyStatus::Authorized;
}

bool IsStoreInfoLoaded() { return Tarvo::InAppPurchase::Instance()->IsRemoteInfoLoaded(); }

bool IsAndroidButNotAmazon() { return BuildPlatform::IsAndroid() && !BuildPlatform::IsAmazon(); }

}  // namespace

void FlowManager::SetLanguageToSystemLanguage() {
    const std::string language = GameLanguageFor(SystemInfo::Current().systemLanguage);
    Localization::instance()->SetCurrentLanguage("");
    ChangeLanguage(language);
}

void FlowManager::ChangeLanguage(const std::string& lang) {
    try {
        Localization::instance()->SetCurrentLanguage(lang);
    } catch (const std::exception& error) {
        Tarvo::TarvoLogger::LogError("Caught exception while trying to change language to " +
                                     Tarvo::TarvoUtilities::ReplaceNonCharacters(lang, '?') + " : " + error.what());
    }
}

Task<> FlowManager::SyncPersistenceWithCloudSaveAsync() {
    const CompletionSource<> synced;
    Rozu::PersistenceManager()->SyncPersistenceWithCloudSave(Completing<>(synced));
    return synced.GetTask();
}

Task<> FlowManager::ApplyRemoteConfigAsync() {
    mFirstRemoteConfigurationLoaded = true;
    DailyRewardManager::Instance()->ApplyRemoteConfiguration(RemoteConfigManager::Instance());
    co_return;
}

void FlowManager::ApplyContentChanges() {
    const Value block = RemoteConfigManager::Instance().GetVariableObject("Content");
    if (!block.IsMap()) return;
    const NestedDictionary content(block);
    const Value* criteria = content.Find("Criteria");
    if (criteria && !criteria->IsNull()) {
        if (!criteria->IsMap()) {
            ZQ::Flow.Error("The content changes are skipped: their \"Criteria\" is not a map");
            return;
        }
        if (!GameProgress::MeetsCriteria(*criteria, ZQ::Flow)) return;
    }
    Rozu::_Instance->_SharkStats->ApplyContentChanges(content);
    Rozu::_Instance->_ShopManager->ApplyContentChanges(content);
    Edible::ApplyContentChanges(content);
}

Task<> FlowManager::SetupAppleAdsTrackingAsync() {
    const CompletionSource<> asked;
    AppTrackingTransparencyManager::Instance()->CheckForAdsTracking(AppTrackingTransparencyManager::EZone::AfterAgeGate,
                                                                    std::nullopt, Completing<>(asked));
    co_await AwaitAtMost(kTrackingQuestionSeconds, {kNoOwner, [asked] { return asked.GetTask().IsFinished(); }});
    co_await AwaitAtMost(kTrackingStatusSeconds, &IsTrackingAuthorized);

    if (!VideoAdsManager::Instance()->IsAvailableForThisPlatform()) co_return;
    const bool userIsUnderAgeOfConsent = AgeGateManager::Instance()->IsUserAChild() || !IsTrackingAuthorized();
    FireAndForget(UserMessagingPlatformManager::Instance()->RequestConsentUmpAsync(userIsUnderAgeOfConsent));
}

Task<> FlowManager::WaitForSocialPlatformAuthAsync(Callback<bool()> authInBootTimeTaskIsOverAction) {
    const bool firstSignIn = IsAndroidButNotAmazon() &&
                             SocialPlatform::InstanceForFeatures()->mSocialPlatform == ESocialPlatform::GooglePlay &&
                             Preferences::GetInt("PROMPTED_FTE_GPG_SIGN_IN", 0) == 0;
    return firstSignIn ? AwaitAtMost(kSignInSeconds, std::move(authInBootTimeTaskIsOverAction)) : CompletedTask();
}

Task<> FlowManager::AwaitForConsentAsync() {
    const Ref<UserMessagingPlatformManager> consent = UserMessagingPlatformManager::Instance();
    if (BuildPlatform::IsAmazon() || !VideoAdsManager::Instance()->IsAvailableForThisPlatform()) co_return;
    if (consent->IsConsentCompleted() || consent->WasConsentObtainedPreviously()) co_return;

    co_await AwaitAtMost(kConsentRequestSeconds, {kNoOwner, [consent] { return !consent->IsRequestingConsent; }});
    const CompletionSource<> closed;
    consent->TryShowConsentForm(TarvoAnalytics::EConsentUMPSource::FirstLoadingBar, Completing<bool>(closed));
    co_await closed.GetTask();
}

Task<> FlowManager::CheckPendingPurchasesAsync() {
    if (!IsAndroidButNotAmazon() || !Tarvo::IAP::IAPProvider_GooglePlay::HasPendingPurchases()) co_return;
    if (MyUtils::internetReachability() == NetworkReachability::NotReachable) co_return;

    co_await AwaitAtMost(kProductInfoSeconds, &IsStoreInfoLoaded);
    if (!IsStoreInfoLoaded()) co_return;
    const CompletionSource<> settled;
    PopupManager::Instance()->ConsolidateIAPsWithPopup(Completing<Ref<Tarvo::IAPResult>>(settled),
                                                       /*showNoPendingPurchasesFoundMessage=*/false);
    co_await settled.GetTask();
}
