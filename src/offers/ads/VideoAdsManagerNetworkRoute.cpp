/*
 * Runs the adverts engine that serves videos through the ad manager's providers, from start-up to
 * the report of each result. StartEngineTarvo launches a coroutine that waits for the remote
 * configuration, passes the segmentation to the manager and moves the state on to RUNNING.
 * Configuration is accepted only before the state reaches STARTING, and videos are shown only in
 * RUNNING. ShowAdTarvo mutes the sound and OnAdShownTarvo restores it after passing on the result
 * and reporting it.
 */
#include "analytics/facade/TarvoAnalytics.h"
#include "app/boot/Rozu.h"
#include "app/config/RemoteConfigManager.h"
#include "app/content/Content_VideoAdsRewards.h"
#include "app/flow/FlowManager.h"
#include "app/sound/SoundPlayer.h"
#include "debug/panel/PlatformDebug.h"
#include "engine/core/Errors.h"
#include "engine/core/Format.h"
#include "engine/platform/Preferences.h"
#include "foundation/build/BuildPlatform.h"
#include "foundation/tasks/CoroutineUtils.h"
#include "offers/ads/AdProvider.h"
#include "offers/ads/VideoAdsManager.h"
#include "services/device/DevicePerformanceManager.h"
#include "services/device/PlatformUtils.h"

namespace {

constexpr int kRemoteConfigurationWaits = 15;  // of a second each
constexpr float kStartingSeconds = 3;
constexpr int kDefaultPacing = 1;
constexpr const char* kSegmentationKey = "VideoAds.AdSegmentation";

bool FirstRemoteConfigurationLoaded() {
    // A flow manager that does not exist yet counts as not loaded, so the wait can begin early in
    // the boot.
    return Rozu::_FlowManager && Rozu::_FlowManager->mFirstRemoteConfigurationLoaded;
}

/// The currency that a video at that place pays, for the reports.
std::pair<std::string, int> ReportedReward(std::string_view locationName) {
    const Content_VideoAdsRewards& rewards = *Content_VideoAdsRewards::Instance();
    // These texts must equal the enumerator names of AdLocationName, since the caller passes
    // EnumName of the location. Any other name is reported as "None" with 0.
    if (locationName == "v4vcCoins") return {"Coins", rewards.GetVideoRewardInCoins()};
    if (locationName == "v4vcGems") return {"Gems", rewards.GetVideoRewardInGems()};
    if (locationName == "SaveMe") return {"SaveMe", 0};
    return {"None", 0};
}

}  // namespace

void VideoAdsManager::StartEngineTarvo() {
    // Only the first call starts the coroutine; the state never returns to NOT_STARTED here.
    if (mState != EState::NOT_STARTED) return;
    mState = EState::WAITTING_TO_START;
    CoroutineUtils::StartCoroutine("AdsEngineWaittingToStart", AdsEngineWaittingToStart());
}

Routine VideoAdsManager::AdsEngineWaittingToStart() {
    // Gives up after fifteen one-second waits and starts without the remote values, so with the
    // pause below RUNNING comes about 3 to 18 seconds after the start.
    for (int waits = 0; !FirstRemoteConfigurationLoaded() && waits < kRemoteConfigurationWaits; ++waits)
        co_await Seconds(1);
    // The table is handed over once, just before STARTING. This is why
    // LoadRemoteConfigurationTarvo ignores anything that comes later.
    if (m_AdSegmentationsInRemoteConfig) m_manager->SetAdSegmentation(m_AdSegmentationsInRemoteConfig);
    mState = EState::STARTING;
    co_await Seconds(kStartingSeconds);
    mState = EState::RUNNING;
}

void VideoAdsManager::LoadRemoteConfigurationTarvo(RemoteConfigManager& provider) {
    // A late configuration is ignored as a whole, the video limits and the Android GO switch
    // included.
    if (mState != EState::NOT_STARTED && mState != EState::WAITTING_TO_START) return;
    const Value segmentation = provider.GetVariableObject(kSegmentationKey);
    if (segmentation.IsMap()) {
        // Filled apart from the member and moved in only after every key has parsed. A bad key
        // throws, which leaves the earlier table in place and the limits below unread.
        Tarvo::Ads::AdManager::Segmentations table;
        for (const auto& [key, entry] : segmentation.AsMap()) {
            const int time =
                provider.GetVariableInt(Concat("VideoAds.AdSegmentation.", key, ".TimeBetweenTwoAds"), kDefaultPacing);
            const int sessions = provider.GetVariableInt(
                Concat("VideoAds.AdSegmentation.", key, ".SessionsBetweenTwoAds"), kDefaultPacing);
            // Each key is itself the threshold: "10" becomes the entry for 10. If two keys give
            // the same number, the later one wins.
            const std::optional<int> threshold = TryParseInt(key);
            if (!threshold)
                throw FormatError(Concat("The progression '", key, "' of ", kSegmentationKey, " is no whole number"));
            // The constructor takes sessions before time, the reverse of the order in which they
            // are read above; both are plain ints, so a swap would still compile.
            table.insert_or_assign(*threshold, Tarvo::Ads::AdManager::AdSegmentation(sessions, time));
        }
        m_AdSegmentationsInRemoteConfig = std::move(table);
    }
    LoadAdLimitRemoteConfiguration(provider);
    m_allowAndroidGO = provider.GetVariableBoolean("VideoAds.AllowAndroidGO", m_allowAndroidGO);
}

void VideoAdsManager::LoadAdLimitRemoteConfiguration(RemoteConfigManager& provider) {
    m_adLimitEnabled = provider.GetVariableBoolean("VideoAds.AdLimits.Enabled", m_adLimitEnabled);
    m_maxAdsByInterval = provider.GetVariableInt("VideoAds.AdLimits.MaxAdsByInterval", m_maxAdsByInterval);
    const std::string method = provider.GetVariableString("VideoAds.AdLimits.ResetMethod", EnumName(m_resetMethod));
    // Letter case is ignored, so "hours" selects HOURS. An unknown name keeps the present method,
    // which the coin and gem tallies consult on each call.
    m_resetMethod = TryParseEnum<EResetMethod>(method, Casing::Ignore).value_or(m_resetMethod);
}

bool VideoAdsManager::IsAvailableForThisPlatformTarvo() const {
    const PlatformUtils& platform = PlatformUtils::Instance();
    if (platform.IsConsole || platform.IsAndroidPC ||
        Tarvo::DevicePerformanceManager::Instance().IsPerformanceCritical())
        return false;
    // Android GO devices are the one group that the remote configuration can let in; the
    // exclusions above are fixed.
    return !platform.IsAndroidGO || m_allowAndroidGO;
}

bool VideoAdsManager::CanShowAdNowTarvo(AdLocationName locationName) const {
    // The state is tested first, so the manager is not touched until the engine has started it up.
    return mState == EState::RUNNING && m_manager->IsAdReadyToShow(locationName);
}

// An empty result means that adverts are allowed. The first check that fails supplies the message,
// and the debug switch counts only in development builds.
std::optional<AdResult> VideoAdsManager::AreAdsAllowed() const {
    if (Tarvo::BuildPlatform::IsDevelopment() && !PlatformDebug::Instance()->m_adsAreEnabled)
        return AdResult(AdResultType::Failure, "ShowAd is DISABLED from Tarvo-Debug panel");
    if (Tarvo::DevicePerformanceManager::Instance().IsPerformanceCritical())
        return AdResult(AdResultType::Failure, "No ads on low-end devices");
    if (PlatformUtils::Instance().IsConsole) return AdResult(AdResultType::Failure, "No ads on console devices");
    return std::nullopt;
}

void VideoAdsManager::ShowAdTarvo(AdLocationName locationName, Action<const AdResult&> callback, bool forceShow) {
    std::optional<AdResult> refusal = AreAdsAllowed();
    if (!refusal && mState == EState::RUNNING) {
        // The player's own setting is remembered before muting, and OnAdShownTarvo puts it back.
        // Without it, a player who had muted the game would get sound after the video.
        m_soundMuted = Rozu::_Instance->_SoundPlayer->IsSoundMuted();
        Rozu::_Instance->_SoundPlayer->SetIsSoundMuted(true);
        m_manager->TryToShowAd(
            locationName,
            {this, [this, locationName, callback](
                       const AdLocation* location, const Ref<Tarvo::Ads::Providers::AdProvider>& provider,
                       const AdResult& result) { OnAdShownTarvo(locationName, callback, location, provider, result); }},
            forceShow);
        return;
    }
    // A refusal from AreAdsAllowed takes precedence over the engine state as the reason given. The
    // callback then runs before this method returns.
    if (!refusal) refusal = AdResult(AdResultType::Failure, "ads engine must be in state 'RUNNING'");
    callback(*refusal);
}

void VideoAdsManager::OnAdShownTarvo(AdLocationName requested, Action<const AdResult&> callback,
                                     const AdLocation* location, const Ref<Tarvo::Ads::Providers::AdProvider>& provider,
                                     const AdResult& result) {
    // The caller hears the result first, while the game is still muted; the sound comes back only
    // on the last line.
    callback(result);
    const std::string providerName = provider ? provider->AnalyticsName() : "noProvider";
    const std::string locationName = location ? EnumName(location->Name) : "unknownLocation";
    // Without a location the name is "unknownLocation", which gives "None" and 0.
    const auto [currency, amount] = ReportedReward(locationName);
    if (result.Type == AdResultType::Success) {
        TarvoAnalytics::ReportVideoViewSuccess(locationName, providerName, currency, amount);
        // Counts by the location that was asked for, whereas the reports name the one the manager
        // handed back.
        if (requested == AdLocationName::endGameAd)
            Preferences::SetInt("NbVideoWatched", Preferences::GetInt("NbVideoWatched", 0) + 1);
    } else if (result.Type == AdResultType::Error) {
        // Only an Error is reported as a failed view; a plain Failure sends neither report.
        TarvoAnalytics::ReportVideoViewFailure(locationName, providerName, currency, amount, result.Message);
    }
    Rozu::_Instance->_SoundPlayer->SetIsSoundMuted(m_soundMuted);
}
